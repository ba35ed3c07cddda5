#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Each family is given by its "in" curve.
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  // Swings a tenth of the way beyond the end.
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Three hops, each twice as long as the one before, then the rise of a fourth.
float Bounce(float t) {
  float sinceLanding = t * 2.75f, halfHop = 0.125f;
  for (; halfHop < 1 && sinceLanding > 2 * halfHop; halfHop *= 2) sinceLanding -= 2 * halfHop;
  return sinceLanding * (2 * halfHop - sinceLanding);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // After `Linear`, the eases come in threes: in, out, and both.
  constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Back, Elastic, Bounce};
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
