#pragma once

#include <functional>

namespace engine {

// Hands work from any thread to the main thread, which runs it in order at the start of the next frame.
class MainThread {
 public:
  static void Enqueue(std::function<void()> action);

  // Runs what was queued before this call.
  static void Drain();

  // Drops what an application that has ended left behind.
  static void Discard();
};

}  // namespace engine
