#pragma once

#include "quillkit/ui/animated_panel.h"

namespace engine {
class Image;
}

using Pelvar::UI::UIAnimStatus;
using Pelvar::UI::UIAnimType;

// Shows and hides a screen, a popup or a part of one, in real time. Without a `UIManager`, requests do nothing.
class UIAnimation : public Pelvar::UI::AnimatedPanel {
 public:
  // Only the round trip waits `delayTime`.
  static void DoAlpha(Ref<engine::Image> img, float from, float to, float timeAnimation, float delayTime,
                      bool autoRevese, Action onDone = {});
  // Counts with a ticking sound. `fomat` has a "{0}" for the number.
  static void DoNumber(Ref<engine::Text> text, int startValue, int endValue, std::string fomat, Action onDone = {});
  static void DoNumber(Ref<engine::Text> text, int startValue, int endValue, std::string fomat,
                       float timeAnimationScale, std::string soundCount, std::string soundCompleted,
                       Action onDone = {});

 private:
  void RunRequest(engine::Routine request) override;
  bool IsSameKindAnimatingIn() const override;
  void RegisterScreen() override;
  void RegisterPopup() override;
  Vec2 RestingPosition() const override;
  Ref<engine::RectTransform> Container() const override;
  void Slide(engine::RectTransform& rect, Vec2 to, const Motion& motion) override;
  void Fade(engine::CanvasGroup& group, float alpha, const Motion& motion) override;
};
