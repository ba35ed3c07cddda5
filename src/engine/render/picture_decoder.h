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

// Decodes the loaded pictures on threads of its own, so that no frame waits for one that shows for the first time.
class PictureDecoder {
 public:
  // Deferred: whichever thread asks first does the work.
  using Decoding = std::shared_future<Bitmap>;

  // Waits for the decodings in progress, which cannot be cut short, but begins no other.
  ~PictureDecoder();

  // `decoding` is the one that `picture` holds.
  void Add(std::weak_ptr<const Picture> picture, std::weak_ptr<const Decoding> decoding);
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
    bool isLarge = false;
  };

  // A thread that does not take large pictures leaves them to one that does.
  void Work(std::stop_token stop, bool takesLarge);

  std::mutex mutex;
  std::condition_variable_any hasWork;
  std::deque<Entry> waiting;
  std::vector<std::weak_ptr<const Picture>> added;
  std::vector<std::weak_ptr<const Picture>> decoded;
  // Last, so that they end before the rest.
  std::vector<std::jthread> workers;
};

}  // namespace engine
