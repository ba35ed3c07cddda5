#pragma once

#include "engine/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// The bar that fills with won stages on the way to the next gift.
class UIReward final : public engine::Component {
 public:
  // From 0 to 1.
  float Process() const { return process; }
  void SetProcess(float value);
  // Sets the bar from the player's wins.
  void Init();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

 private:
  void Display(float value);

  Ref<engine::Slider> sliderProcess;
  Ref<engine::Text> processStatus;
  // Covers the share that is still to be won.
  Ref<engine::Image> imgFill;

  float process = 0;
};
