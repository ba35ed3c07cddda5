#pragma once

#include <vector>

#include "engine/scene/roster.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Sizes or places rectangles at the end of every frame, the deepest object first.
class LayoutRule : public Rostered<LayoutRule> {
 public:
  static void ApplyAll();

 protected:
  // Every rule sizes before any rule places.
  virtual void Resize() {}
  virtual void Place() {}
};

// Places the active children that have a `RectTransform`, in order. It owns their positions.
class LayoutGroup : public LayoutRule {
 public:
  Insets padding;
  // Where the children stand when there is room to spare.
  Alignment align;

  // The size that just holds the children and the padding.
  Vec2 PreferredSize() const { return BlockSize() + padding.Total(); }
  void Describe(Fields& fields) override;

 protected:
  virtual Vec2 BlockSize() const = 0;
  // Where the children go, in the object's own space.
  Rect Block() const;
  std::vector<RectTransform*> Items() const;
};

// Children side by side, or one under the other, each at its own size.
class RowLayout final : public LayoutGroup {
 public:
  bool vertical = false;
  float spacing = 0;

  void Describe(Fields& fields) override;

 private:
  Vec2 BlockSize() const override;
  void Place() override;
};

// Children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cell{100, 100};
  Vec2 spacing{0, 0};
  // 0 means as many as fit.
  int columns = 0;

  void Describe(Fields& fields) override;

 private:
  int ColumnCount(int items) const;
  Vec2 BlockSize() const override;
  void Resize() override;
  void Place() override;
};

// Sizes its rectangle to the layout group on its object, or else to the text or image.
class ContentSizeFitter final : public LayoutRule {
 public:
  bool horizontal = false;
  bool vertical = false;

  void Describe(Fields& fields) override;

 private:
  void Resize() override;
};

}  // namespace engine
