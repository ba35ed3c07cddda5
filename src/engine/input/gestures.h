#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/static.h"

namespace engine {

class Camera;
class Fields;

// One touch, from going down to lifting.
struct Finger {
  int pointer = 0;
  Vec2 startScreenPosition{0, 0};
  Vec2 screenPosition{0, 0};
  // In real seconds.
  float age = 0;
};

// Every finger is reported, whatever lies under it.
//   Gestures::OnFingerHeld.Add(this, &Joystick::OnFingerHeld);
class Gestures {
 public:
  using FingerDelegate = Delegate<const Finger&>;

  static inline Static<FingerDelegate> OnFingerDown;
  // Every frame that ends with the finger down, its first included.
  static inline Static<FingerDelegate> OnFingerHeld;
  static inline Static<FingerDelegate> OnFingerUp;
  // After `OnFingerUp`, for a short touch that stayed in place.
  static inline Static<FingerDelegate> OnFingerTap;

  // Raises the events of this frame's input.
  static void Update();
};

// Turns a screen point into the world point where its ray meets the plane z = `distance`.
struct ScreenDepth {
  float distance = 0;
  // Without one: the interface's camera, or else the main camera.
  Ref<Camera> camera = nullptr;

  Vec3 Convert(Vec2 screenPoint) const;
  void Describe(Fields& fields);
};

}  // namespace engine
