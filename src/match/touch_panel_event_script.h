#pragma once

#include "engine/prelude.h"
#include "engine/ui/control.h"

// A panel over the whole screen that reports where a finger comes down on it.
class TouchPanelEventScript final : public engine::EventTrigger {
 public:
  // Takes the screen position.
  static inline Static<Delegate<Vec3>> OnPointerDownHandle;

  void OnPointerDown(const engine::PointerData& pointer) override {
    EventTrigger::OnPointerDown(pointer);
    OnPointerDownHandle(Vec3(pointer.position, 0));
  }

  // Content binds one list of actions, for both ends of a touch.
  void OnPointerUp(const engine::PointerData& pointer) override { EventTrigger::OnPointerDown(pointer); }
};
