#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// A place and a facing.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

// An axis-aligned rectangle given by its lower left corner.
struct Rect {
  Vec2 position{0, 0};
  Vec2 size{0, 0};

  Vec2 Max() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= position.x && p.y >= position.y && p.x <= Max().x && p.y <= Max().y; }
};

// NaN counts as 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

// Zero counts as positive.
inline float Sign(float value) { return value >= 0 ? 1 : -1; }

// Does not clamp `t`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

// `v` with its height dropped.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : kZero;
}

// Equal but for rounding.
inline bool Near(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }
inline bool Near(Vec2 a, Vec2 b) { return Near(Vec3(a, 0), Vec3(b, 0)); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);

Quat AngleAxis(float degrees, Vec3 axis);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

// Defined for every input: a zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Drops the fraction and clamps to the range of `Int`. NaN gives 0.
template <class Int = int>
Int Saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

template <class Int>
Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
  Int sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace engine
