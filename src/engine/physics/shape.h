#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// A convex volume in the world: a box, or all that lies within `radius` of a segment.
struct Shape {
  static Shape Sphere(Vec3 center, float radius) { return Capsule(center, kZero, radius); }
  static Shape Capsule(Vec3 center, Vec3 halfAxis, float radius) { return {center, halfAxis, radius}; }
  static Shape Box(Vec3 center, Vec3 halfSize, Quat rotation) { return {center, kZero, 0, true, halfSize, rotation}; }

  Vec3 center = kZero;
  // From the centre to one end of the segment.
  Vec3 halfAxis = kZero;
  float radius = 0;
  bool isBox = false;
  Vec3 halfSize = kZero;
  Quat rotation = kNoRotation;

  // Half the size of its axis-aligned bounds.
  Vec3 Extents() const;

  bool operator==(const Shape&) const = default;
};

bool Overlap(const Shape& a, const Shape& b);

// The fraction of `move` after which `moving` first touches `fixed`; 0 when it does from the start.
std::optional<float> FirstTouch(Shape moving, Vec3 move, const Shape& fixed);

}  // namespace engine
