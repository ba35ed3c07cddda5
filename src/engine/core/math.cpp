/*
 * Builds rotations from angles, axes and directions, and reads the angles back. Vectors too short
 * to have a direction get a fixed result.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = Length(a) * Length(b);
  if (lengths < 1e-10f) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  // The rightmost factor turns first.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Facing straight up or down, yaw and roll are one turn; call it yaw.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
  Vec3 degrees = radians * kRadToDeg;
  // -90 becomes 270, but a rounding error such as -0.00005 becomes 0.00005 rather than nearly 360.
  for (int axis = 0; axis < 3; ++axis)
    degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or runs along `forward`. Facing straight up or down, x then comes out as
  // `kRight`.
  if (x == kZero)
    x = std::abs(z.y) > 0.99f ? Normalized(glm::cross(z, kForward * Sign(z.y))) : Normalized(glm::cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
