#include "engine/physics/shape.h"

#include <glm/common.hpp>

namespace engine {
namespace {

// Shapes this near count as touching, so that a sweep ends and its end still overlaps.
constexpr float kSkin = 1e-3f;
constexpr float kTiny = 1e-12f;

float Squared(Vec3 v) { return glm::dot(v, v); }

// Each `Gap` is the shortest vector from the first thing to the second. Radii are left out.

Vec3 GapBetweenSegments(const Shape& a, const Shape& b) {
  const Vec3 offset = b.center - a.center;
  const float aa = Squared(a.halfAxis), bb = Squared(b.halfAxis);
  const auto along = [](float projection, float squaredLength) {
    return squaredLength > kTiny ? std::clamp(projection / squaredLength, -1.0f, 1.0f) : 0;
  };
  const float bo = glm::dot(b.halfAxis, offset);
  if (aa <= kTiny) return offset + b.halfAxis * along(-bo, bb);

  const float ab = glm::dot(a.halfAxis, b.halfAxis), ao = glm::dot(a.halfAxis, offset);
  const float onB = along(along(ao * bb - bo * ab, aa * bb - ab * ab) * ab - bo, bb);
  return offset + b.halfAxis * onB - a.halfAxis * along(ao + onB * ab, aa);
}

Vec3 GapFromSegmentToBox(Vec3 center, Vec3 halfAxis, const Shape& box) {
  const Quat toBox = glm::conjugate(box.rotation);
  const auto gapAt = [&](Vec3 point) { return glm::clamp(point, -box.halfSize, box.halfSize) - point; };
  Vec3 point = toBox * (center - box.center);
  // The distance is convex along the segment, so halving steps downhill find its least.
  for (Vec3 step = toBox * halfAxis * 0.5f; Squared(step) > kSkin * kSkin / 64; step *= 0.5f) {
    const float downhill = glm::dot(gapAt(point), step);
    if (downhill == 0) break;
    point += step * Sign(downhill);
  }
  return box.rotation * gapAt(point);
}

Vec3 GapFromEdgesToBox(const Shape& edged, const Shape& box) {
  Vec3 shortest = GapFromSegmentToBox(edged.center, kZero, box);
  const Vec3 axes[] = {edged.rotation * kRight * edged.halfSize.x, edged.rotation * kUp * edged.halfSize.y,
                       edged.rotation * kForward * edged.halfSize.z};
  for (int edge = 0; edge < 12; ++edge) {
    const int axis = edge / 4;
    const Vec3 middle = axes[(axis + 1) % 3] * (edge & 1 ? 1.f : -1.f) + axes[(axis + 2) % 3] * (edge & 2 ? 1.f : -1.f);
    const Vec3 gap = GapFromSegmentToBox(edged.center + middle, axes[axis], box);
    if (Squared(gap) < Squared(shortest)) shortest = gap;
  }
  return shortest;
}

Vec3 Gap(const Shape& a, const Shape& b) {
  if (!a.isBox) return b.isBox ? GapFromSegmentToBox(a.center, a.halfAxis, b) : GapBetweenSegments(a, b);
  if (!b.isBox) return -GapFromSegmentToBox(b.center, b.halfAxis, a);
  // Two boxes are nearest at an edge of one of them.
  const Vec3 there = GapFromEdgesToBox(a, b), back = GapFromEdgesToBox(b, a);
  return Squared(there) <= Squared(back) ? there : -back;
}

}  // namespace

Vec3 Shape::Extents() const {
  if (!isBox) return glm::abs(halfAxis) + radius;
  return glm::abs(rotation * kRight * halfSize.x) + glm::abs(rotation * kUp * halfSize.y) +
         glm::abs(rotation * kForward * halfSize.z);
}

bool Overlap(const Shape& a, const Shape& b) {
  const float reach = a.radius + b.radius + kSkin;
  return Squared(Gap(a, b)) <= reach * reach;
}

// The distance between convex shapes is convex along a straight move, so Newton's method never steps past the touch.
std::optional<float> FirstTouch(Shape moving, Vec3 move, const Shape& fixed) {
  constexpr int kMostSteps = 32;
  const Vec3 start = moving.center;
  float fraction = 0;
  for (int step = 0; step < kMostSteps && fraction <= 1; ++step) {
    moving.center = start + move * fraction;
    const Vec3 gap = Gap(moving, fixed);
    const float length = Length(gap);
    const float distance = length - moving.radius - fixed.radius;
    if (distance <= kSkin) return fraction;
    const float closing = glm::dot(move, gap) / length;
    if (!(closing > 0)) break;
    fraction += (distance - kSkin / 2) / closing;
  }
  return std::nullopt;
}

}  // namespace engine
