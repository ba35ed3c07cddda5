#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A window on a larger child that the finger drags and flings. It clips like a `RectMask` and takes touches on its
// whole rectangle. Content that is smaller than the window rests at its top or left.
class ScrollView final : public Control {
 public:
  Ref<RectTransform> content;
  // Scrolls sideways instead of up and down.
  bool horizontal = false;

  bool WantsDrags() const override { return true; }
  void OnPointerDown(const PointerData&) override { velocity = 0; }
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData&) override { isDragging = false; }
  void Describe(Fields& fields) override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  float& Offset() const { return content->GetTransform().localPosition[Axis()]; }
  // How far the content has been pulled past its first or last place.
  float Overshoot() const;

  bool isDragging = false;
  // The content's offset less the finger's place, when the drag began.
  float grip = 0;
  float lastOffset = 0;
  float velocity = 0;
};

}  // namespace engine
