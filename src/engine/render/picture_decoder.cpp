#include "engine/render/picture_decoder.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/render/picture.h"

namespace engine {
namespace {

// Several, so that the pictures that the first scene loads are all decoded by the time its first frame has ended.
constexpr unsigned kMostWorkers = 3;
// Each thread's heap keeps what its decodings free, as the renderer needs the main heap to keep its own (`Screen`): up
// to the most that one decoding took at once, which is twice its picture's pixels or more. So pictures of this many
// pixels or more are decoded by the first thread alone, and the others' heaps stay small.
constexpr float kLargePixels = 512 * 512;

// The pictures of `entries` still loaded.
std::vector<std::shared_ptr<const Picture>> StillLoaded(const std::vector<std::weak_ptr<const Picture>>& entries) {
  std::vector<std::shared_ptr<const Picture>> pictures;
  for (const std::weak_ptr<const Picture>& entry : entries) {
    if (std::shared_ptr<const Picture> picture = entry.lock()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace

void PictureDecoder::Add(std::weak_ptr<const Picture> picture, std::weak_ptr<const Decoding> decoding) {
  const std::shared_ptr<const Picture> loaded = picture.lock();
  const bool isLarge = loaded && loaded->Size().x * loaded->Size().y >= kLargePixels;
  const std::lock_guard lock(mutex);
  std::erase_if(waiting, [](const Entry& entry) { return entry.decoding.expired(); });
  std::erase_if(added, [](const std::weak_ptr<const Picture>& entry) { return entry.expired(); });
  added.push_back(picture);
  waiting.push_back({std::move(picture), std::move(decoding), isLarge});
  // Not every thread may take it.
  hasWork.notify_all();
}

PictureDecoder::~PictureDecoder() {
  // Every thread is asked before any is waited for, so that quitting waits for the longest decoding in progress rather
  // than for each thread's in turn, and the others begin no more while it does.
  for (std::jthread& worker : workers) worker.request_stop();
}

void PictureDecoder::Start() {
  if (!workers.empty()) return;
  // The first PNG read would start the reader itself, on whichever thread that happens to be, unguarded. SVG needs
  // no start.
  IMG_Init(IMG_INIT_PNG);
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
  for (unsigned i = 0; i < count; ++i) {
    workers.emplace_back([this, takesLarge = i == 0](std::stop_token stop) { Work(std::move(stop), takesLarge); });
  }
}

std::vector<std::shared_ptr<const Picture>> PictureDecoder::TakeAdded() {
  std::vector<std::weak_ptr<const Picture>> taken;
  {
    const std::lock_guard lock(mutex);
    taken.swap(added);
  }
  return StillLoaded(taken);
}

std::vector<std::shared_ptr<const Picture>> PictureDecoder::TakeDecoded() {
  std::vector<std::weak_ptr<const Picture>> ended;
  {
    const std::lock_guard lock(mutex);
    ended.swap(decoded);
  }
  return StillLoaded(ended);
}

void PictureDecoder::Work(std::stop_token stop, bool takesLarge) {
  const auto nextToTake = [&] {
    return std::ranges::find_if(waiting, [&](const Entry& entry) { return takesLarge || !entry.isLarge; });
  };
  std::unique_lock lock(mutex);
  while (hasWork.wait(lock, stop, [&] { return nextToTake() != waiting.end(); }) && !stop.stop_requested()) {
    const auto at = nextToTake();
    const Entry next = *at;
    waiting.erase(at);
    lock.unlock();
    const std::shared_ptr<const Decoding> decoding = next.decoding.lock();
    if (decoding) decoding->wait();
    lock.lock();
    if (decoding) decoded.push_back(next.picture);
  }
}

}  // namespace engine
