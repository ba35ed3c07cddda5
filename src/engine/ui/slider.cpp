/*
 * Every change through a setter or a drag ends in SetValue, which limits the value, moves the fill
 * and handle, and then tells listeners.
 */
#include "engine/ui/slider.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::SetValue(float newValue) {
  if (wholeNumbers) newValue = std::round(newValue);
  // In this order NaN gives the minimum.
  newValue = std::min(std::max(minValue, newValue), maxValue);
  const bool changes = newValue != value;
  value = newValue;
  // Shown even when the value is unchanged, because a new limit moves its share of the track.
  ShowValue();
  if (changes) onValueChanged(newValue);
}

void Slider::SetMinValue(float min) {
  minValue = min;
  // Setting the value again brings it within the new limit, and listeners hear of it if it moves.
  SetValue(value);
}

void Slider::SetMaxValue(float max) {
  maxValue = max;
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::OnDrag(const PointerData& pointer) {
  const Ref<RectTransform> mover = handle ? handle : fill;
  const Transform& track = mover ? *mover->GetTransform().Parent() : GetTransform();
  const Rect area = (mover ? mover->margin : Insets{}).Shrink(RectTransform::Of(track));
  // Measured in the area the mover is anchored in, so the handle follows the finger. With an area
  // from -90 to 90, a finger at 45 gives 135 / 180 = 0.75.
  const float share = Clamp01((ToLocal(track, pointer.position).x - area.position.x) / area.size.x);
  SetValue(Lerp(minValue, maxValue, share));
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("fill", fill);
  fields("handle", handle);
  fields("draggable", draggable);
  fields("value", value);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("wholeNumbers", wholeNumbers);
  fields("onValueChanged", onValueChanged);
}

void Slider::ShowValue() {
  const float share = Clamp01((value - minValue) / (maxValue - minValue));
  if (handle) handle->anchor.min.x = handle->anchor.max.x = share;
  if (!fill) return;
  // A partly filled image keeps its rectangle and shows the share itself; other fills are
  // stretched from the left edge.
  if (const Ref<Image> image = fill->GetComponent<Image>(); image && image->fill != Image::Fill::None) {
    image->fillAmount = share;
    return;
  }
  fill->anchor.min.x = 0;
  fill->anchor.max.x = share;
  // At a share of 0 the anchor no longer stretches, and the size counts.
  fill->size.x = 0;
}

}  // namespace engine
