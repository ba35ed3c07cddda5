#pragma once

#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/dispatcher.h"

namespace engine {

// Lets a client answer in the next frame. What is still waiting when this object ends is dropped.
class DeferredCalls {
 public:
  DeferredCalls() = default;
  DeferredCalls(const DeferredCalls&) = delete;
  DeferredCalls& operator=(const DeferredCalls&) = delete;

  void NextFrame(Action action) const {
    MainThread::Enqueue([owner = std::weak_ptr(life), action = std::move(action)] {
      if (!owner.expired()) CallIfSet(action);
    });
  }

 private:
  const std::shared_ptr<bool> life = std::make_shared<bool>();
};

}  // namespace engine
