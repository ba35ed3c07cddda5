#include "quillkit/movement_extend.h"

using namespace engine;

namespace {

template <class Point>
Point Bezier(float t, std::span<const Point> points) {
  const float degree = static_cast<float>(points.size()) - 1;
  Point sum(0);
  float i = 0;
  for (const Point& point : points) {
    sum += point * (MovementExtend::nCi(degree, i) * std::pow(t, i) * std::pow(1 - t, degree - i));
    ++i;
  }
  return sum;
}

}  // namespace

Vec3 JumpDataExtend::GetPositionAtTime(const JumpData3D& jumpData, float t) {
  const Vec3 velocityThen = jumpData.initialVelocity + jumpData.gravity * t;
  return (jumpData.initialVelocity + velocityThen) * t * 0.5f;
}

namespace MovementExtend {

JumpData3D CalculateJumpData(Vec3 start, Vec3 end, float h, float g, float& time) {
  // Heights count against the pull, whichever way it goes.
  const float up = -Sign(g);
  const float pull = std::abs(g);
  const float climb = (end.y - start.y) * up;
  const float apex = std::max({h * up, climb, 0.0f});

  time = pull > 0 ? std::sqrt(2 * apex / pull) + std::sqrt(2 * (apex - climb) / pull) : 0;
  if (time == 0) return {kUp * g, kZero};
  return {kUp * g, Flat(end - start) / time + kUp * up * std::sqrt(2 * pull * apex)};
}

JumpData CalculateJumpData(float h, float p, float t) {
  if (t <= 0) return {};
  const float apex = std::max({h, p, 0.0f});
  // The rise and the fall share the time as the square roots of their heights do.
  const float rootSum = std::sqrt(apex) + std::sqrt(apex - p);
  const float gravity = -2 * rootSum * rootSum / (t * t);
  return {gravity, std::sqrt(-2 * apex * gravity)};
}

JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t) {
  if (t <= 0) return {};
  return {offset * (-8 / (t * t)), (end - start + offset * 4.0f) / t};
}

Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  return Lerp(p1 - p0, p2 - p1, Clamp01(t)) * 2.0f;
}

float CalculateBezier(float t, std::span<const float> p) { return Bezier(t, p); }
Vec3 CalculateBezier(float t, std::span<const Vec3> p) { return Bezier(t, p); }

float nCi(float n, float i) { return factorial(n) / (factorial(i) * factorial(n - i)); }
float factorial(float n) { return std::round(std::tgamma(std::max(n, 0.0f) + 1)); }

}  // namespace MovementExtend
