#include "quillkit/ui/ui_animation.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Pelvar::UI {
namespace {

template <class Hook>
const Hook& Assigned(const Hook& hook, const std::string& name) {
  if (!hook) throw std::logic_error("the hook " + name + " is not assigned");
  return hook;
}

}  // namespace

void UIAnimation::RunRequest(Routine request) { Assigned(DoStartCoroutine, "DoStartCoroutine")(std::move(request)); }

bool UIAnimation::IsSameKindAnimatingIn() const {
  return (CheckScreenExist && CheckScreenExist(navigation)) || (CheckPopupExist && CheckPopupExist(navigation));
}

Ref<RectTransform> UIAnimation::Container() const { return GetUIParent ? GetUIParent() : nullptr; }

void UIAnimation::Slide(RectTransform& rect, Vec2 to, const Motion& motion) {
  Assigned(SlideAnim, "SlideAnim")(rect, to, motion.duration, motion.delay, motion.onStart, motion.onComplete,
                                   motion.ease);
}

void UIAnimation::Fade(CanvasGroup& group, float alpha, const Motion& motion) {
  Assigned(FadeCanvasAnim, "FadeCanvasAnim")(group, motion.duration, motion.delay, alpha, motion.onStart,
                                             motion.onComplete, motion.ease);
}

void UIAnimation::DoAlpha(Ref<Image> img, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                          Action onDone) {
  Assigned(FadeImageAnim, "FadeImageAnim")(img, 0, 0, from, {}, {}, Ease::Linear);
  if (!autoRevese) return FadeImageAnim(img, timeAnimation, 0, to, {}, onDone, Ease::OutCubic);
  const auto back = [=] {
    FadeImageAnim(img, (1 - kOutwardShare) * timeAnimation, 0, from, {}, onDone, Ease::OutCubic);
  };
  FadeImageAnim(img, kOutwardShare * timeAnimation, delayTime, to, {}, back, Ease::Linear);
}

void UIAnimation::DoNumber(Ref<Text> text, int startValue, int endValue, std::string fomat, Action onDone) {
  DoNumber(text, startValue, endValue, fomat, kCountSecondsPerUnit, kCountSound, kCountCompletedSound, onDone);
}

void UIAnimation::DoNumber(Ref<Text> text, int startValue, int endValue, std::string fomat, float timeAnimationScale,
                           std::string soundCount, std::string soundCompleted, Action onDone) {
  CountAloud(text, startValue, endValue, fomat, timeAnimationScale, soundCount, soundCompleted, SoundPlay.Value(),
             onDone);
}

}  // namespace Pelvar::UI
