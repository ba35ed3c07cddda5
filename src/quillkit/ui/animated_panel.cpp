#include "quillkit/ui/animated_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace Pelvar::UI {
namespace {

// How far from the canvas's centre the rectangle is just out of sight, along each axis.
Vec2 OffScreenDistance(const RectTransform& rect) {
  Ref<Canvas> canvas = rect.GetComponent<Canvas>();
  if (!canvas) canvas = rect.GetTransform().Root().GetComponentInChildren<Canvas>();
  return rect.Size() * Vec2(rect.pivot) + canvas->Size() * 0.5f;
}

}  // namespace

void AnimatedPanel::Describe(Fields& fields) {
  fields("navigation", navigation);
  fields("dontPlayWithParent", dontPlayWithParent);
  fields("hideAtStart", hideAtStart);
  fields("hideAtEnd", hideAtEnd);
  fields("animationAtStart", animationAtStart);
  fields("animationIn", animationIn);
  fields("startPos", startPos);
  fields("timeAnimationIn", timeAnimationIn);
  fields("timeDelayIn", timeDelayIn);
  fields("m_StartEvent", OnShowStarted);
  fields("m_ShowCompletedEvent", OnShowCompleted);
  fields("animationOut", animationOut);
  fields("endPos", endPos);
  fields("timeAnimationOut", timeAnimationOut);
  fields("timeDelayOut", timeDelayOut);
  fields("m_HideCompletedEvent", OnHideCompleted);
  fields.Action("Show", static_cast<void (AnimatedPanel::*)()>(&AnimatedPanel::Show));
  fields.Action("Hide", static_cast<void (AnimatedPanel::*)()>(&AnimatedPanel::Hide));
}

void AnimatedPanel::OnStart() {
  try {
    Object().SetActive(!hideAtStart);
    if (animationAtStart) Show();
  } catch (const std::exception& error) {
    Log::Error("[UIAnimation] {}!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!{}", Name(), error.what());
  }
}

void AnimatedPanel::SetStatus(UIAnimStatus value) {
  if (std::exchange(status, value) != value) OnStatusChanged(value);
}

Ref<RectTransform> AnimatedPanel::GetRectTransform() const { return GetComponent<RectTransform>(); }

void AnimatedPanel::Show(Action onStart, Action onCompleted, bool playback) {
  Show(std::move(onStart), std::move(onCompleted), {}, playback);
}

void AnimatedPanel::Show(Action onStart, Action onCompleted, Action onHide, bool playback) {
  onHideCompleted = std::move(onHide);
  RunRequest(ShowWhenFree(this, playback, std::move(onStart), std::move(onCompleted)));
}

void AnimatedPanel::Hide(Action onCompleted) { RunRequest(HideWhenFree(this, std::move(onCompleted))); }

Routine AnimatedPanel::ShowWhenFree(Ref<AnimatedPanel> panel, bool playback, Action onStart, Action onCompleted) {
  if (!panel || panel->IsSameKindAnimatingIn()) co_return;
  while (panel && panel->IsAnimation()) co_await NextFrame();
  if (!panel || panel->status == UIAnimStatus::IsShow) co_return;
  panel->SetStatus(UIAnimStatus::IsAnimationShow);
  panel->PlayIn(playback, onStart, onCompleted);
}

Routine AnimatedPanel::HideWhenFree(Ref<AnimatedPanel> panel, Action onCompleted) {
  while (panel && panel->IsAnimation()) co_await NextFrame();
  if (!panel || panel->status == UIAnimStatus::IsHide) co_return;
  panel->SetStatus(UIAnimStatus::IsAnimationHide);
  panel->PlayOut(onCompleted);
}

// With no animation to wait for, this and `PlayOut` settle at once; later requests would otherwise wait for ever.
void AnimatedPanel::PlayIn(bool playback, Action onStart, Action onShown) {
  Play(animationIn, playback, onStart, onShown, {});
  if (animationIn != Type::None) return;
  if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->alpha = 1;
  if (const Ref<RectTransform> rect = GetRectTransform()) rect->SetAnchoredPosition(RestingPosition());
  Object().SetActive(true);
  const Motion skipped = MotionIn(onStart, onShown);
  skipped.onStart();
  skipped.onComplete();
}

void AnimatedPanel::PlayOut(Action onHidden) {
  Play(animationOut, false, {}, {}, onHidden);
  if (animationOut != Type::None) return;
  HideElements({});
  FinishHide(onHidden);
}

void AnimatedPanel::Play(Type type, bool playBack, Action onStart, Action onShown, Action onHidden) {
  try {
    if (navigation == NavigationType::Popup) RegisterPopup();
    if (navigation == NavigationType::Screen) RegisterScreen();
    Animate(type, playBack, std::move(onStart), std::move(onShown), std::move(onHidden));
  } catch (const std::exception& error) {
    SetStatus(UIAnimStatus::IsHide);
    Log::Error("[UIAnimaion] SlideIn: {}  {} | {}", IsAlive() ? "False" : "True", Name(), error.what());
  }
}

void AnimatedPanel::Animate(Type type, bool playBack, Action onStart, Action onShown, Action onHidden) {
  switch (type) {
    case Type::SlideIn:
      return SlideIn(GetPosition(playBack ? endPos : startPos), MotionIn(onStart, onShown));
    case Type::SlideOut:
      return SlideOut(GetPosition(playBack ? startPos : endPos), MotionOut(onHidden));
    case Type::FadeIn:
      return FadeIn(MotionIn(onStart, onShown));
    case Type::FadeOut:
      return FadeOut(MotionOut(onHidden));
    default:
      Log::Warning("[UIAnimaion] {} not implemented!", NameOf(type));
  }
}

void AnimatedPanel::SlideIn(Vec2 from, const Motion& motion) {
  RectTransform& rect = *GetRectTransform();
  Tween::Complete(rect);
  if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
    Tween::Kill(group, true);
    group->alpha = 1;
  }
  Object().SetActive(true);
  rect.SetAnchoredPosition(from);
  Slide(rect, RestingPosition(), motion);
}

void AnimatedPanel::SlideOut(Vec2 to, const Motion& motion) {
  RectTransform& rect = *GetRectTransform();
  Tween::Kill(rect, true);
  Slide(rect, to, motion);
  HideElements({});
}

void AnimatedPanel::FadeIn(const Motion& motion) {
  RectTransform& rect = *GetRectTransform();
  const Ref<CanvasGroup> group = Object().GetOrAddComponent<CanvasGroup>();
  // An unfinished hide ends first, or its ending would deactivate the panel again.
  Tween::Kill(group, true);
  Tween::Kill(rect, true);
  group->alpha = 0;
  Object().SetActive(true);
  Slide(rect, RestingPosition(), {.onComplete = WhileAlive([this, group, motion] { Fade(*group, 1, motion); })});
}

void AnimatedPanel::FadeOut(const Motion& motion) {
  CanvasGroup& group = Object().GetOrAddComponent<CanvasGroup>();
  Tween::Kill(group, true);
  Fade(group, 0, motion);
  HideElements({});
}

AnimatedPanel::Motion AnimatedPanel::MotionIn(Action onStart, Action onShown) {
  const Action begin = WhileAlive([this, onStart] {
    CallIfSet(onStart);
    OnShowStarted();
  });
  const Action finish = WhileAlive([this, onShown] { FinishShow(onShown); });
  return {timeAnimationIn, timeDelayIn, Ease::OutCubic, begin, WhileAlive([this, finish] { ShowElements(finish); })};
}

AnimatedPanel::Motion AnimatedPanel::MotionOut(Action onHidden) {
  return {timeAnimationOut, timeDelayOut, Ease::InCubic, [] {}, WhileAlive([this, onHidden] { FinishHide(onHidden); })};
}

void AnimatedPanel::FinishShow(const Action& onShown) {
  SetStatus(UIAnimStatus::IsShow);
  CallIfSet(onShown);
  OnShowCompleted();
}

void AnimatedPanel::FinishHide(const Action& onHidden) {
  // Any of the callbacks may show the panel again, and that show keeps its own `onHide` and stays active.
  const Action once = std::exchange(onHideCompleted, {});
  SetStatus(UIAnimStatus::IsHide);
  CallIfSet(onHidden);
  OnHideCompleted();
  CallIfSet(once);
  if (IsAlive() && status == UIAnimStatus::IsHide) Object().SetActive(!hideAtEnd);
}

Action AnimatedPanel::WhileAlive(Action step) {
  return [self = Ref<AnimatedPanel>(this), step = std::move(step)] {
    if (self) step();
  };
}

std::vector<Ref<AnimatedPanel>> AnimatedPanel::Elements() const {
  std::vector<Ref<AnimatedPanel>> elements;
  for (const Ref<Transform>& child : GetTransform().Children()) {
    const Ref<AnimatedPanel> panel = child->GetComponent<AnimatedPanel>();
    if (panel && !panel->dontPlayWithParent) elements.push_back(panel);
  }
  return elements;
}

void AnimatedPanel::ShowElements(Action actionOnCompleted) {
  const auto elements = Elements();
  if (elements.empty()) CallIfSet(actionOnCompleted);
  for (const auto& element : elements)
    element->PlayIn(false, {}, element == elements.back() ? actionOnCompleted : Action());
}

void AnimatedPanel::HideElements(Action actionOnCompleted) {
  const auto elements = Elements();
  if (elements.empty()) CallIfSet(actionOnCompleted);
  for (const auto& element : elements) element->PlayOut(element == elements.back() ? actionOnCompleted : Action());
}

Vec2 AnimatedPanel::GetPosition(MovePosition movePosition) const {
  try {
    return PositionOf(*GetRectTransform(), movePosition, Container(), RestingPosition());
  } catch (const std::exception& error) {
    Log::Error("[UIAnimaion] GetPosition: {} {}", Name(), error.what());
    return {0, 0};
  }
}

Vec2 AnimatedPanel::PositionOf(const RectTransform& rect, MovePosition movePosition, Ref<RectTransform> container,
                               Vec2 restingPosition) {
  const Transform* above = rect.GetTransform().Parent();
  Ref<RectTransform> parent = above ? above->GetComponent<RectTransform>() : nullptr;
  if (!parent) parent = container;

  switch (movePosition) {
    case MovePosition::ParentPosition:
      return parent ? parent->AnchoredPosition() : restingPosition;
    case MovePosition::LocalPosition:
      return parent ? Vec2(0, 0) : restingPosition;
    case MovePosition::TopScreenEdge:
      return {restingPosition.x, OffScreenDistance(rect).y};
    case MovePosition::RightScreenEdge:
      return {OffScreenDistance(rect).x, restingPosition.y};
    case MovePosition::BottomScreenEdge:
      return {restingPosition.x, -OffScreenDistance(rect).y};
    case MovePosition::LeftScreenEdge:
      return {-OffScreenDistance(rect).x, restingPosition.y};
  }
  Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
  return restingPosition;
}

}  // namespace Pelvar::UI
