#include "engine/platform/save_writer.h"

#include "engine/core/log.h"

namespace engine {

SaveWriter::~SaveWriter() {
  {
    const std::scoped_lock lock(guard);
    isEnding = true;
  }
  changed.notify_all();
  if (thread.joinable()) thread.join();
}

void SaveWriter::Post(std::function<void()> write) {
  {
    const std::scoped_lock lock(guard);
    pending = std::move(write);
  }
  changed.notify_all();
  // Begun with the first save, so that a process that never saves has no thread to spare.
  if (!thread.joinable()) thread = std::thread([this] { Run(); });
}

void SaveWriter::Await() {
  std::unique_lock lock(guard);
  changed.wait(lock, [this] { return !pending && !isWriting; });
}

void SaveWriter::Run() {
  std::unique_lock lock(guard);
  for (;;) {
    changed.wait(lock, [this] { return pending || isEnding; });
    // What was posted is written before the end.
    if (!pending) return;
    const std::function<void()> write = std::move(*pending);
    pending.reset();
    isWriting = true;
    lock.unlock();
    try {
      write();
    } catch (const std::exception& error) {
      Log::Error("A save failed: {}", error.what());
    }
    lock.lock();
    isWriting = false;
    changed.notify_all();
  }
}

}  // namespace engine
