#include "engine/render/picture_decoder.h"

namespace engine {

void PictureDecoder::Add(std::weak_ptr<const Picture> picture, std::weak_ptr<const Decoding> decoding) {
  const std::lock_guard lock(mutex);
  std::erase_if(waiting, [](const Entry& entry) { return entry.decoding.expired(); });
  waiting.push_back({std::move(picture), std::move(decoding)});
  hasWork.notify_one();
}

void PictureDecoder::Start() {
  if (!worker.joinable()) worker = std::jthread([this](std::stop_token stop) { Work(std::move(stop)); });
}

std::vector<std::shared_ptr<const Picture>> PictureDecoder::TakeDecoded() {
  std::vector<std::weak_ptr<const Picture>> ended;
  {
    const std::lock_guard lock(mutex);
    ended.swap(decoded);
  }
  std::vector<std::shared_ptr<const Picture>> pictures;
  for (const std::weak_ptr<const Picture>& entry : ended) {
    if (std::shared_ptr<const Picture> picture = entry.lock()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

void PictureDecoder::Work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (hasWork.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
    const Entry next = waiting.front();
    waiting.pop_front();
    lock.unlock();
    const std::shared_ptr<const Decoding> decoding = next.decoding.lock();
    if (decoding) decoding->wait();
    lock.lock();
    if (decoding) decoded.push_back(next.picture);
  }
}

}  // namespace engine
