#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class Picture;

// Decodes the loaded pictures on threads of its own, so that no frame waits for one, and none decodes one itself.
class PictureDecoder {
 public:
  // Deferred: whichever thread asks first does the work, a decoding thread unless something needs the pixels at once.
  using Decoding = std::shared_future<Bitmap>;

  // Waits for no decoding in progress, which cannot be cut short, and begins no other. A thread still decoding is
  // left to end by itself, or with the process.
  ~PictureDecoder();

  // `decoding` is the one that `picture` holds.
  void Add(std::weak_ptr<const Picture> picture, std::weak_ptr<const Decoding> decoding);
  // Puts the picture's decoding ahead of all others that have not begun, as a frame waits for it.
  void Hasten(const Picture& picture);
  // Called once there is something to draw on, or by the content check. A run that does neither decodes nothing.
  void Start();
  // The pictures still loaded that were added since the last call, in the order they were added.
  std::vector<std::shared_ptr<const Picture>> TakeAdded();
  // The pictures still loaded whose decoding has ended since the last call, in the order it ended.
  std::vector<std::shared_ptr<const Picture>> TakeDecoded();

 private:
  struct Entry {
    std::weak_ptr<const Picture> picture;
    std::weak_ptr<const Decoding> decoding;
    bool isForFirstThread = false;
  };

  // What the threads share, which lasts as long as the last of them.
  struct Shared {
    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<Entry> waiting;
    std::vector<std::weak_ptr<const Picture>> added;
    std::vector<std::weak_ptr<const Picture>> decoded;
    // One a thread, while it decodes.
    std::vector<bool> isDecoding;
  };

  // Every thread but the first leaves pictures for the first thread to it.
  static void Work(Shared& shared, std::stop_token stop, std::size_t index);

  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::vector<std::jthread> workers;
};

}  // namespace engine
