#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// Writes the saves on a thread of its own, one at a time, so that no frame waits for the disk. A write that has not
// begun gives way to one posted after it, which must hold all that it held.
class SaveWriter {
 public:
  SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  // Finishes what was posted.
  ~SaveWriter();

  void Post(std::function<void()> write);
  // Returns once every write posted before has ended.
  void Await();

 private:
  void Run();

  std::mutex guard;
  std::condition_variable changed;
  std::optional<std::function<void()>> pending;
  bool isWriting = false;
  bool isEnding = false;
  std::thread thread;
};

}  // namespace engine
