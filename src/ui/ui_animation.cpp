/*
 * Joins the general panel animation to this game's `UIManager` and the tween library. The
 * overrides supply what the base panel asks for: somewhere to run requests, the lists of screens
 * and popups, the resting place, and tweens for sliding and fading. The static helpers stand apart
 * from the panels and fade an image or count a number in a text.
 */
#include "ui/ui_animation.h"

#include "audio_fx/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

void Enlist(std::vector<Ref<UIAnimation>>& list, Ref<UIAnimation> panel) {
  // A panel that registers twice is listed once, so the manager does not hide it twice.
  if (std::ranges::count(list, panel) == 0) list.push_back(panel);
}

void Drive(const Tween& tween, const auto& motion) {
  tween.InRealTime().SetDelay(motion.delay).SetEase(motion.ease).OnStart(motion.onStart).OnComplete(motion.onComplete);
}

}  // namespace

// Hosted by the manager rather than by the panel itself.
void UIAnimation::RunRequest(Routine request) { UIManager::DoStartCoroutine(std::move(request)); }

bool UIAnimation::IsSameKindAnimatingIn() const {
  const auto isRival = [this](const Ref<UIAnimation>& other) {
    return other && other->navigation == navigation && other->Status() == UIAnimStatus::IsAnimationShow;
  };
  return std::ranges::any_of(UIManager::listScreen, isRival) || std::ranges::any_of(UIManager::listPopup, isRival);
}

void UIAnimation::RegisterScreen() {
  Enlist(UIManager::listScreen, this);
  // Set even when the panel was listed before, so the latest to register is the current one.
  UIManager::CurScreen = this;
}

void UIAnimation::RegisterPopup() {
  Enlist(UIManager::listPopup, this);
  UIManager::CurPopup = this;
}

Vec2 UIAnimation::RestingPosition() const { return UIManager::startAnchoredPosition2D; }

Ref<RectTransform> UIAnimation::Container() const { return UIManager::UIContainer(); }

void UIAnimation::Slide(RectTransform& rect, Vec2 to, const Motion& motion) {
  Drive(UiTween::AnchoredMove(rect, to, motion.duration), motion);
}

void UIAnimation::Fade(CanvasGroup& group, float alpha, const Motion& motion) {
  Drive(UiTween::Fade(group, alpha, motion.duration), motion);
}

void UIAnimation::DoAlpha(Ref<Image> img, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                          Action onDone) {
  if (!HasTarget(img, "[UIAnimation] DoAlpha")) return;
  // An earlier fade still running would fight over the same alpha.
  Tween::Kill(img);
  img->color.a = from;
  // Captured by copy, as the round trip calls it long after this function has returned.
  const auto settleAt = [=](float alpha, float duration) {
    UiTween::Fade(img, alpha, duration).SetEase(Ease::OutCubic).OnComplete(onDone);
  };
  if (!autoRevese) return settleAt(to, timeAnimation);
  // The first fade takes `kOutwardShare` of the time and the second the rest, so the whole lasts
  // `timeAnimation` after the delay, and `onDone` waits for the way back.
  const Tween there = UiTween::Fade(img, to, kOutwardShare * timeAnimation).SetEase(Ease::InCubic);
  there.SetDelay(delayTime).OnComplete([=] { settleAt(from, (1 - kOutwardShare) * timeAnimation); });
}

void UIAnimation::DoNumber(Ref<Text> text, int startValue, int endValue, std::string fomat, Action onDone) {
  DoNumber(text, startValue, endValue, fomat, kCountSecondsPerUnit, kCountSound, kCountCompletedSound, onDone);
}

void UIAnimation::DoNumber(Ref<Text> text, int startValue, int endValue, std::string fomat, float timeAnimationScale,
                           std::string soundCount, std::string soundCompleted, Action onDone) {
  CountAloud(text, startValue, endValue, fomat, timeAnimationScale, soundCount, soundCompleted, &SoundManager::Play,
             onDone);
}
