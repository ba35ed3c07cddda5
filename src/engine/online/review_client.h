#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(ReviewError, NoError, StoreNotFound, RequestFailed, LaunchFailed);

// A step of the review flow, which the client fills in on the main thread.
//   while (!step->isDone) co_await NextFrame();
struct ReviewOperation {
  bool isDone = false;
  ReviewError error = ReviewError::NoError;
  // What a successful request gives, for the launch.
  std::string ticket = {};

  bool IsSuccessful() const { return isDone && error == ReviewError::NoError; }
};

// The store's in-app review prompt: `Online::Get<ReviewClient>()`.
class ReviewClient {
 public:
  // Reports that there is no store to ask.
  static std::unique_ptr<ReviewClient> Embedded();
  virtual ~ReviewClient() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& ticket) = 0;
};

}  // namespace engine
