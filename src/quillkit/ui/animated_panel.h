#pragma once

#include "quillkit/ui/flourishes.h"
#include "quillkit/ui/ui_anim_status.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Pelvar::UI {

// A panel that slides or fades in and out and takes its child panels along. A subclass says who runs its routines and
// tweens, and where screens and popups are registered.
class AnimatedPanel : public engine::Component, public Flourishes {
 public:
  NAMED_MEMBER_ENUM(Type, None, SlideIn, SlideOut, FadeIn, FadeOut);
  NAMED_MEMBER_ENUM(NavigationType, None, Screen, Menu, Popup, Toast);
  NAMED_MEMBER_ENUM(MovePosition, ParentPosition, LocalPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge,
                    LeftScreenEdge);
  using OnStatusChangedDelegate = Delegate<UIAnimStatus>;
  using AnimEvent = Event<>;

  NavigationType navigation = NavigationType::None;
  bool dontPlayWithParent = false;
  bool hideAtStart = true;
  bool hideAtEnd = true;
  bool animationAtStart = false;

  Type animationIn = Type::FadeIn;
  MovePosition startPos = MovePosition::ParentPosition;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;

  Type animationOut = Type::FadeOut;
  MovePosition endPos = MovePosition::ParentPosition;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;

  OnStatusChangedDelegate OnStatusChanged;
  // In content: "m_StartEvent", "m_ShowCompletedEvent" and "m_HideCompletedEvent".
  AnimEvent OnShowStarted;
  AnimEvent OnShowCompleted;
  AnimEvent OnHideCompleted;
  // Runs once, when the next hide has completed. Every show replaces it.
  Action onHideCompleted;

  UIAnimStatus Status() const { return status; }
  void SetStatus(UIAnimStatus value);
  bool IsAnimation() const {
    return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsAnimationHide;
  }
  Ref<engine::RectTransform> GetRectTransform() const;

  // A request waits for a running animation, and does nothing, callbacks included, if the panel is then as asked.
  // A screen's show is dropped while any screen animates in, and so is a popup's among popups.
  // With `playback` a slide comes in from `endPos`.
  void Show() { Show(false); }
  void Show(bool playback) { Show({}, {}, playback); }
  virtual void Show(Action onStart, Action onCompleted, bool playback);
  virtual void Show(Action onStart, Action onCompleted, Action onHide, bool playback);
  void Hide() { Hide({}); }
  virtual void Hide(Action onCompleted);

  // Plays one animation at once, whatever the status.
  void Play(Type type, bool playBack, Action onStart, Action onShown, Action onHidden);
  // Plays the child panels. `actionOnCompleted` follows the last of them in the hierarchy.
  void ShowElements(Action actionOnCompleted);
  void HideElements(Action actionOnCompleted);

  // The anchored position that a slide starts from or ends at.
  Vec2 GetPosition(MovePosition movePosition) const;
  // The same for any rectangle. `container` stands in for a parent that is no rectangle.
  static Vec2 PositionOf(const engine::RectTransform& rect, MovePosition movePosition,
                         Ref<engine::RectTransform> container, Vec2 restingPosition);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 protected:
  struct Motion {
    float duration = 0;
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;
    Action onStart = {};
    Action onComplete = {};
  };

  // The routine must run even while this panel is inactive.
  virtual void RunRequest(engine::Routine request) = 0;
  virtual bool IsSameKindAnimatingIn() const = 0;
  virtual void RegisterScreen() = 0;
  virtual void RegisterPopup() = 0;
  virtual Vec2 RestingPosition() const = 0;
  virtual Ref<engine::RectTransform> Container() const = 0;
  virtual void Slide(engine::RectTransform& rect, Vec2 to, const Motion& motion) = 0;
  virtual void Fade(engine::CanvasGroup& group, float alpha, const Motion& motion) = 0;

 private:
  static engine::Routine ShowWhenFree(Ref<AnimatedPanel> panel, bool playback, Action onStart, Action onCompleted);
  static engine::Routine HideWhenFree(Ref<AnimatedPanel> panel, Action onCompleted);

  void PlayIn(bool playback, Action onStart, Action onShown);
  void PlayOut(Action onHidden);
  void Animate(Type type, bool playBack, Action onStart, Action onShown, Action onHidden);
  void SlideIn(Vec2 from, const Motion& motion);
  void SlideOut(Vec2 to, const Motion& motion);
  void FadeIn(const Motion& motion);
  void FadeOut(const Motion& motion);
  Motion MotionIn(Action onStart, Action onShown);
  Motion MotionOut(Action onHidden);
  void FinishShow(const Action& onShown);
  void FinishHide(const Action& onHidden);
  // `step`, made harmless once this panel is destroyed.
  Action WhileAlive(Action step);
  std::vector<Ref<AnimatedPanel>> Elements() const;

  UIAnimStatus status = UIAnimStatus::IsHide;
};

}  // namespace Pelvar::UI
