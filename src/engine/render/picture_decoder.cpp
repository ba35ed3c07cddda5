#include "engine/render/picture_decoder.h"

namespace engine {

void PictureDecoder::Add(std::weak_ptr<const Decoding> decoding) {
  const std::lock_guard lock(mutex);
  std::erase_if(waiting, [](const auto& entry) { return entry.expired(); });
  waiting.push_back(std::move(decoding));
  hasWork.notify_one();
}

void PictureDecoder::Start() {
  if (!worker.joinable()) worker = std::jthread([this](std::stop_token stop) { Work(std::move(stop)); });
}

void PictureDecoder::Work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (hasWork.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
    const std::shared_ptr<const Decoding> next = waiting.front().lock();
    waiting.pop_front();
    lock.unlock();
    if (next) next->wait();
    lock.lock();
  }
}

}  // namespace engine
