#pragma once

#include <optional>

#include "engine/core/math.h"

// A bot's one finger: it either works the joystick or taps.
class Thumb {
 public:
  Thumb() = default;
  Thumb(const Thumb&) = delete;
  Thumb& operator=(const Thumb&) = delete;
  ~Thumb() { Lift(); }

  // Pushes the joystick along a direction on the ground; zero lets it go.
  void Steer(engine::Vec3 heading);
  void Tap(engine::Vec2 point);
  void Lift();

 private:
  // Where it is while it works the joystick.
  std::optional<engine::Vec2> heldAt;
};
