#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class UIAnimation;

// The loading screen. Its bar keeps count with or without an instance, and every part of its view is optional.
class UILoadGame final : public engine::Component {
 public:
  // As a `process`, it nudges the bar on by one step.
  static constexpr float kOneStep = -1;

  // The bar's value: full from 1 on.
  static inline Static<float> currentProcess;

  // Puts the bar at `process` of the way from `start` to `end`. An empty `status` shows a stock text.
  static void Process(float start, float end, float process, const std::string& status);
  static void SetStatus(const std::string& status);

  // Shows the screen with an empty bar, or hides it.
  static void Init(bool show, Action onDone = {});
  static void ResetView();
  static void Hide() { Init(false); }

  // Runs the bar back down. `onDone` follows the hiding, and so needs `autoHide`.
  static engine::Routine DoRollBack(Action onDone, bool autoHide, std::string status);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }

 private:
  static void ShowBar();
  static void ShowPercent(const std::string& percent);

  static inline Static<Ref<UILoadGame>> instance;

  Ref<engine::Text> statusLabel;
  Ref<engine::Text> percentLabel;
  Ref<engine::Image> imageTimer;
  Ref<engine::Slider> processSlider;
  Ref<UIAnimation> anim;
};
