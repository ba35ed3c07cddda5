#pragma once

#include <cstdint>

namespace engine {

// The frame's clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  static constexpr float kLongestFrame = 1.0f / 3;

  static double Now();
  static float Delta();
  static double RealNow();
  static float RealDelta();
  static std::int64_t FrameCount();

  static float Scale();
  // Takes effect from the next frame.
  static void SetScale(float scale);

  // Begins a frame that follows the last one by `realSeconds`.
  static void Advance(double realSeconds);
};

}  // namespace engine
