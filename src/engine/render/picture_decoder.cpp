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
constexpr float kFirstThreadPixels = 512 * 512;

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
  const bool isForFirstThread = loaded && loaded->Size().x * loaded->Size().y >= kFirstThreadPixels;
  const std::lock_guard lock(shared->mutex);
  std::erase_if(shared->waiting, [](const Entry& entry) { return entry.decoding.expired(); });
  std::erase_if(shared->added, [](const std::weak_ptr<const Picture>& entry) { return entry.expired(); });
  shared->added.push_back(picture);
  shared->waiting.push_back({std::move(picture), std::move(decoding), isForFirstThread});
  // Not every thread may take it.
  shared->hasWork.notify_all();
}

void PictureDecoder::Hasten(const Picture& picture) {
  const std::lock_guard lock(shared->mutex);
  const auto found =
      std::ranges::find_if(shared->waiting, [&](const Entry& entry) { return entry.picture.lock().get() == &picture; });
  if (found == shared->waiting.end() || found == shared->waiting.begin()) return;
  const Entry entry = *found;
  shared->waiting.erase(found);
  shared->waiting.push_front(entry);
}

PictureDecoder::~PictureDecoder() {
  for (std::jthread& worker : workers) worker.request_stop();
  // One that is idle ends at once; one that decodes would hold the quit for as long as its picture takes, and keeps
  // what it works on alive by itself.
  const std::lock_guard lock(shared->mutex);
  for (std::size_t i = 0; i < workers.size(); ++i) {
    if (shared->isDecoding[i]) workers[i].detach();
  }
}

void PictureDecoder::Start() {
  if (!workers.empty()) return;
  // The first PNG or JPEG read would start its reader itself, on whichever thread that happens to be, unguarded. SVG
  // needs no start.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
  shared->isDecoding.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    workers.emplace_back([shared = shared, i](std::stop_token stop) { Work(*shared, std::move(stop), i); });
  }
}

std::vector<std::shared_ptr<const Picture>> PictureDecoder::TakeAdded() {
  std::vector<std::weak_ptr<const Picture>> taken;
  {
    const std::lock_guard lock(shared->mutex);
    taken.swap(shared->added);
  }
  return StillLoaded(taken);
}

std::vector<std::shared_ptr<const Picture>> PictureDecoder::TakeDecoded() {
  std::vector<std::weak_ptr<const Picture>> ended;
  {
    const std::lock_guard lock(shared->mutex);
    ended.swap(shared->decoded);
  }
  return StillLoaded(ended);
}

void PictureDecoder::Work(Shared& shared, std::stop_token stop, std::size_t index) {
  const auto nextToTake = [&] {
    return std::ranges::find_if(shared.waiting,
                                [&](const Entry& entry) { return index == 0 || !entry.isForFirstThread; });
  };
  std::unique_lock lock(shared.mutex);
  while (shared.hasWork.wait(lock, stop, [&] { return nextToTake() != shared.waiting.end(); }) &&
         !stop.stop_requested()) {
    const auto at = nextToTake();
    const Entry next = *at;
    shared.waiting.erase(at);
    shared.isDecoding[index] = true;
    lock.unlock();
    const std::shared_ptr<const Decoding> decoding = next.decoding.lock();
    if (decoding) decoding->wait();
    lock.lock();
    shared.isDecoding[index] = false;
    if (decoding) shared.decoded.push_back(next.picture);
  }
}

}  // namespace engine
