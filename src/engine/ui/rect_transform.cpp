/*
 * Derives rectangles from anchors, margins and pivots. Nothing is cached: each request climbs
 * through the parents' rectangles, so a change to an ancestor shows at once.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/field_kinds.h"

namespace engine {

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Vec3& local = GetTransform().localPosition;
  local = Vec3(position, local.z);
}

Rect RectTransform::LocalRect() const { return LocalRectIn(ParentRect()); }

void RectTransform::PlaceCornerAt(Vec2 corner) {
  const Rect parent = ParentRect();
  // Solves corner = anchor point + position + rectangle's corner. For corner 10, anchor point 200
  // and a width of 100 around its middle, the position is 10 + 50 - 200 = -140.
  SetAnchoredPosition(corner - LocalRectIn(parent).position - AnchorPointIn(parent));
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
  const Rect area = margin.Shrink(parent);
  return area.position + area.size * (anchor.min + (anchor.max - anchor.min) * Vec2(pivot));
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
  const Vec2 stretched = margin.Shrink(parent).size * (anchor.max - anchor.min);
  Vec2 actual;
  for (const int axis : {0, 1}) {
    // Margins larger than the parent would give a negative size, so it stops at 0.
    actual[axis] = std::max(anchor.min[axis] == anchor.max[axis] ? size[axis] : stretched[axis], 0.0f);
  }
  return {-actual * Vec2(pivot), actual};
}

Rect RectTransform::Of(const Transform& transform) {
  const Ref<RectTransform> nearest = transform.Object().GetComponentInParent<RectTransform>();
  return nearest ? nearest->LocalRect() : Rect{};
}

Pose RectTransform::MountPose() const { return {Vec3(AnchorPointIn(ParentRect()), 0), kNoRotation}; }

void RectTransform::Describe(Fields& fields) {
  fields("anchor", anchor);
  fields("size", size);
  fields("margin", margin);
  fields("pivot", pivot);
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  return parent ? Of(*parent) : Rect{};
}

}  // namespace engine
