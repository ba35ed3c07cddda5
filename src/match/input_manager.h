#pragma once

#include "engine/input/gestures.h"
#include "quillkit/game_state_manager.h"

namespace engine {
class Image;
}

// The floating joystick: an anchor where the finger went down, and a knob that follows it on a short leash.
class InputManager final : public engine::Component {
 public:
  static inline Static<Ref<InputManager>> instance;
  static inline Static<Delegate<>> OnTapHandle;
  static inline Static<Delegate<>> OnTouchDown;
  static inline Static<Delegate<>> OnTouchUp;

  // The way the squad is pushed, on the ground; only its direction counts.
  static Vec3 Director() { return instance ? instance->director : engine::kZero; }
  static float Speed() { return instance ? instance->speed : 0; }
  static bool IsMoving() { return Speed() >= 0.15f; }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnFingerHeld(const engine::Finger& finger);
  void OnFingerTap(const engine::Finger& finger);
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  void Release();
  void Rest(float alpha);
  void HideOnCleanScreen();

  Ref<engine::Image> dragAnchorImg;
  Ref<engine::Image> dragPointImg;
  // The leash, in world units.
  float dragDistance = 1.5f;
  engine::ScreenDepth screenDepth{-5};

  Vec2 dragAnchorOriginal{0, 0};
  // As designed.
  float dragAnchorImgAlpha = 1;
  float dragPointImgAlpha = 1;
  // The dead zone, as a share of the leash.
  float minSpeed = 0;
  Vec3 director = engine::kZero;
  float speed = 0;
};
