#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// The part of the parent's rectangle that a child holds on to, in fractions from its lower left corner.
// In content: a preset ("center", "top", "bottom-left", "stretch", "top-stretch", "left-stretch"...), [x, y], or
// [minX, minY, maxX, maxY].
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static Anchor Stretch() { return {{0, 0}, {1, 1}}; }
};

// A point of a rectangle, in fractions from its lower left corner.
// In content: a preset ("center", "top", "left", "bottom-right"...) or [x, y].
struct Alignment : Vec2 {
  Alignment(float x = 0.5f, float y = 0.5f) : Vec2(x, y) {}
};

// In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.position + Vec2(left, bottom), rect.size - Total()}; }
};

// An interface object's rectangle, in canvas units. The object's local position is the offset of its pivot from
// its anchor. An object without this component has its parent's rectangle.
class RectTransform final : public Component, public Mount {
 public:
  Anchor anchor;
  // Counts only along an axis that the anchor does not stretch.
  Vec2 size{100, 100};
  // Taken off the parent's rectangle before anchoring.
  Insets margin;
  Alignment pivot;

  Vec2 AnchoredPosition() const { return Vec2(GetTransform().localPosition); }
  void SetAnchoredPosition(Vec2 position);

  // The size it really has.
  Vec2 Size() const { return LocalRect().size; }
  // Around the pivot, in the object's own space.
  Rect LocalRect() const;
  // Moves the object so that its unscaled rectangle has its lower left corner at this point of the parent's space.
  void PlaceCornerAt(Vec2 corner);

  // The anchor point in the parent's space, and the own rectangle, were the parent's rectangle `parent`.
  Vec2 AnchorPointIn(const Rect& parent) const;
  Rect LocalRectIn(const Rect& parent) const;

  // The rectangle of any interface object.
  static Rect Of(const Transform& transform);

  Pose MountPose() const override;
  void Describe(Fields& fields) override;
  void OnCreate() override { GetTransform().SetMount(this); }
  void OnDestroy() override { GetTransform().SetMount(nullptr); }

 private:
  Rect ParentRect() const;
};

}  // namespace engine
