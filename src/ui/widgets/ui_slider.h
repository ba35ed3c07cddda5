#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// A slider or bar with a label for its value, which is kept in the preferences under its object's name.
class UISlider final : public engine::Component {
 public:
  float Value() const;
  void SetValue(float value);
  // The value as the label shows it.
  float ScaleValue() const { return Value() * scaleValue; }
  void SetScaleValue(float value) { SetValue(value / scaleValue); }
  float MinValue() const;
  void SetMinValue(float value);
  float MaxValue() const;
  void SetMaxValue(float value);
  bool WholeNumbers() const;
  void SetWholeNumbers(bool whole);
  void SetStringValue(const std::string& text);

  // Takes `timeAnimation` for each level of graphics quality, so at the lowest it jumps.
  void SetValueAnimation(float nextValue, float timeAnimation);
  void OnChangedAction(engine::Callback<float> action);
  void UpdateStatus();
  void Reset();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnValueChanged(float value);

  float scaleValue = 1;
  Ref<engine::Text> valueText;
  std::string valueFormat = "#0.0";
  // Follows the number, as a unit does.
  std::string valueName;
  bool toUpper = true;
  bool autoUpdateStatus = true;
  bool autoSaveLoad = true;
  Ref<engine::Slider> slider;
};
