/*
 * Wraps a slider so that its value can be shown, stored and animated. The stored value is loaded
 * on creation, and from the start onwards the slider's change event refreshes the label and writes
 * the preferences. Without a slider the getters return 0 or false and the setters do nothing.
 */
#include "ui/widgets/ui_slider.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/ui/ui_tweens.h"
#include "match/quality_manager.h"
#include "ui/optional_views.h"

using namespace engine;

void UISlider::Describe(Fields& fields) {
  fields("scaleValue", scaleValue);
  fields("valueText", valueText);
  fields("valueFormat", valueFormat);
  fields("valueName", valueName);
  fields("toUpper", toUpper);
  fields("autoUpdateStatus", autoUpdateStatus);
  fields("autoSaveLoad", autoSaveLoad);
  fields("slider", slider);
}

void UISlider::OnCreate() {
  if (!slider) Reset();
  // The present value is the fallback when nothing is stored. Loading comes before OnStart adds
  // the listener, so it does not write the value straight back.
  if (autoSaveLoad) SetValue(Preferences::GetFloat(Name(), Value()));
}

void UISlider::OnStart() {
  OnChangedAction({this, &UISlider::OnValueChanged});
  // The listener missed the loaded value, so the label is brought up to date here.
  if (autoUpdateStatus) UpdateStatus();
}

void UISlider::Reset() { slider = GetComponent<Slider>(); }

float UISlider::Value() const { return slider ? slider->Value() : 0; }
float UISlider::MinValue() const { return slider ? slider->MinValue() : 0; }
float UISlider::MaxValue() const { return slider ? slider->MaxValue() : 0; }
bool UISlider::WholeNumbers() const { return slider && slider->WholeNumbers(); }

void UISlider::SetValue(float value) {
  if (slider) slider->SetValue(value);
}

void UISlider::SetMinValue(float value) {
  if (slider) slider->SetMinValue(value);
}

void UISlider::SetMaxValue(float value) {
  if (slider) slider->SetMaxValue(value);
}

void UISlider::SetWholeNumbers(bool whole) {
  if (slider) slider->SetWholeNumbers(whole);
}

void UISlider::SetStringValue(const std::string& text) { SetLabel(valueText, toUpper ? ToUpper(text) : text); }

// With a value of 0.5, a `scaleValue` of 100 and a `valueName` of "%", the label reads "50.0%".
// `toUpper` applies to the name as well as the number.
void UISlider::UpdateStatus() { SetStringValue(FormatNumber(ScaleValue(), valueFormat) + valueName); }

void UISlider::OnChangedAction(Callback<float> action) {
  if (slider) slider->onValueChanged.Add(std::move(action));
}

void UISlider::OnValueChanged(float value) {
  if (autoUpdateStatus) UpdateStatus();
  if (!autoSaveLoad) return;
  // Objects with the same name share one stored value, so names must differ where the values
  // should.
  Preferences::SetFloat(Name(), value);
  Preferences::Save();
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation) {
  if (!slider) return;
  // Ends an earlier animation, which would otherwise go on pulling the slider towards its old
  // target.
  Tween::Kill(this);
  // Sets the exact target and refreshes the label itself, so the label is right at the end even
  // with `autoUpdateStatus` off.
  const auto arrive = [this, nextValue] {
    SetValue(nextValue);
    UpdateStatus();
  };
  const int level = QualityManager::QualityInt();
  if (level == 0) return arrive();
  // At level 2, a `timeAnimation` of 0.5 takes 1 second.
  UiTween::Value(slider, nextValue, static_cast<float>(level) * timeAnimation).SetId(this).OnComplete(arrive);
}
