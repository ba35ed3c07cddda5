#pragma once

#include <functional>
#include <memory>

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(DependencyStatus, Available, Missing, Outdated, Disabled, UnavailableOther);

// Makes sure that the device has what the cloud's analytics, remote configuration and messaging need.
class DependencyClient {
 public:
  // The embedded clients need nothing, so this one always finds them available.
  static std::unique_ptr<DependencyClient> Embedded();
  virtual ~DependencyClient() = default;

  // `done` may be called on any thread, or never.
  virtual void CheckAndFix(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace engine
