#pragma once

#include "quillkit/ui/animated_panel.h"

namespace engine {
class Image;
}

namespace Pelvar::UI {

// The animated panel for a host without a screen registry. The host assigns the hooks once, before any panel plays.
// Needing a tween or routine hook that is not assigned throws; the other hooks are optional.
class UIAnimation : public AnimatedPanel {
 public:
  template <class Signature>
  using Hook = Static<std::function<Signature>>;
  // Target, duration, delay, end opacity, start callback, completion callback, ease.
  template <class Target>
  using FadeHook = Hook<void(Ref<Target>, float, float, float, Action, Action, engine::Ease)>;

  // Rectangle, end position, duration, delay, start callback, completion callback, ease.
  static inline Hook<void(Ref<engine::RectTransform>, Vec2, float, float, Action, Action, engine::Ease)> SlideAnim;
  static inline FadeHook<engine::CanvasGroup> FadeCanvasAnim;
  static inline FadeHook<engine::Image> FadeImageAnim;
  static inline Hook<void(engine::Routine)> DoStartCoroutine;
  // Whether a panel of this kind is animating in.
  static inline Hook<bool(NavigationType)> CheckScreenExist;
  static inline Hook<bool(NavigationType)> CheckPopupExist;
  // Called on every play, hides included.
  static inline Hook<void(UIAnimation&)> AddNewScreen;
  static inline Hook<void(UIAnimation&)> AddNewPopup;
  static inline Hook<Ref<engine::RectTransform>()> GetUIParent;
  static inline Static<Vec2> startAnchoredPosition2D{Vec2(0, 0)};
  static inline Hook<void(const std::string&)> SoundPlay;

  NavigationType Navigation() const { return navigation; }

  static void DoAlpha(Ref<engine::Image> img, float from, float to, float timeAnimation, float delayTime,
                      bool autoRevese, Action onDone = {});
  static void DoNumber(Ref<engine::Text> text, int startValue, int endValue, std::string fomat, Action onDone = {});
  static void DoNumber(Ref<engine::Text> text, int startValue, int endValue, std::string fomat,
                       float timeAnimationScale, std::string soundCount, std::string soundCompleted,
                       Action onDone = {});

 private:
  void RunRequest(engine::Routine request) override;
  bool IsSameKindAnimatingIn() const override;
  void RegisterScreen() override { engine::CallIfSet(AddNewScreen, *this); }
  void RegisterPopup() override { engine::CallIfSet(AddNewPopup, *this); }
  Vec2 RestingPosition() const override { return startAnchoredPosition2D; }
  Ref<engine::RectTransform> Container() const override;
  void Slide(engine::RectTransform& rect, Vec2 to, const Motion& motion) override;
  void Fade(engine::CanvasGroup& group, float alpha, const Motion& motion) override;
};

}  // namespace Pelvar::UI
