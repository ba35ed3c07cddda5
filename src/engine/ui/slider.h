#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A value chosen from left to right. With neither a handle nor `draggable`, it is a bar that only shows its value.
class Slider final : public Control {
 public:
  // Stretched over the value's share of its parent, or, if it has a filled image, filled that far. Optional.
  Ref<RectTransform> fill;
  // Anchored at the value's place along its parent. Optional.
  Ref<RectTransform> handle;
  bool draggable = false;
  Event<float> onValueChanged;

  float Value() const { return value; }
  // Clamps and rounds it, and tells the listeners when it changes.
  void SetValue(float newValue);
  float MinValue() const { return minValue; }
  void SetMinValue(float min);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float max);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool whole);

  bool TakesTouches() const override { return handle || draggable; }
  bool WantsDrags() const override { return true; }
  void OnPointerDown(const PointerData& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerData& pointer) override;
  void Describe(Fields& fields) override;
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
};

}  // namespace engine
