#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// The announcement in the middle of the battle: it pops in, holds, and floats away.
class UIPerfectToast final : public engine::Component {
 public:
  static constexpr float kUsualTime = 1.5f;

  static inline Static<Ref<UIPerfectToast>> instance;

  static void ShowUI(const std::string& mes, float timeAnimation = kUsualTime);
  // It replaces the running announcement, unless that one was shown with `waitAnimation`.
  void Show(const std::string& mes, float timeAutoHide = kUsualTime, bool waitAnimation = false);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void Leave(float timeIn, float timeDelay);

  static inline Static<bool> isAnimation;
  static inline Static<bool> waitAnimationDone;

  // The height it floats to; at 0 it shrinks away instead.
  float maxTranY = 100;
  Ref<engine::Text> textMes;
  Ref<engine::RectTransform> textMesRectTransform;
  Ref<engine::CanvasGroup> canvasGroup;
};
