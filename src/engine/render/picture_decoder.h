#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/render/bitmap.h"

namespace engine {

// Decodes the loaded pictures on a thread of its own, so that no frame waits for one that shows for the first time.
class PictureDecoder {
 public:
  // Deferred: whichever thread asks first does the work.
  using Decoding = std::shared_future<Bitmap>;

  void Add(std::weak_ptr<const Decoding> decoding);
  // Called once there is something to draw on. A run that never draws decodes nothing.
  void Start();

 private:
  void Work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any hasWork;
  std::deque<std::weak_ptr<const Decoding>> waiting;
  // Last, so that it ends before the rest.
  std::jthread worker;
};

}  // namespace engine
