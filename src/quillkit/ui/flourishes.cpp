#include "quillkit/ui/flourishes.h"

#include "engine/core/text.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Pelvar::UI {
namespace {

constexpr float kSwellShare = 0.35f;
constexpr float kShortestCount = 0.25f;
constexpr float kLongestCount = 1.5f;

}  // namespace

bool Flourishes::HasTarget(Ref<Tracked> target, std::string_view operation) {
  if (!target) Log::Error("{}: target NULL", operation);
  return static_cast<bool>(target);
}

void Flourishes::DoScale(Ref<Transform> tran, float scaleTo, float timeAnimation, float delayTime, bool autoRevese) {
  if (!HasTarget(tran, "[UIAnimation] DoScale")) return;
  Tween::Kill(tran);
  Swell(tran, scaleTo, 1, timeAnimation, delayTime, autoRevese);
}

void Flourishes::Swell(Ref<Transform> tran, float scaleTo, float scaleBack, float timeAnimation, float delayTime,
                       bool autoRevese) {
  const Tween there = Tween::Scale(tran, scaleTo, kSwellShare * timeAnimation).SetEase(Ease::InCubic);
  if (!autoRevese) return;
  there.SetDelay(delayTime).OnComplete(
      [=] { Tween::Scale(tran, scaleBack, (1 - kSwellShare) * timeAnimation).SetEase(Ease::OutCubic); });
}

void Flourishes::DoMoveZ(Ref<Transform> tran, float from, float to, float timeAnimation, float delayTime,
                         bool autoRevese, Action onDone) {
  if (!HasTarget(tran, "[UIAnimation] DoMoveZ")) return;
  Tween::Kill(tran);
  const auto settleAt = [=](float z, float duration) {
    return Tween::LocalMoveZ(tran, z, duration).SetEase(Ease::OutCubic).OnComplete(onDone);
  };
  if (autoRevese) {
    const Tween there = Tween::LocalMoveZ(tran, to, kOutwardShare * timeAnimation).SetEase(Ease::InCubic);
    there.SetDelay(delayTime).OnComplete([=] { settleAt(from, (1 - kOutwardShare) * timeAnimation); });
  } else {
    settleAt(to, timeAnimation).SetDelay(delayTime);
  }
}

void Flourishes::DoRotateZ(Ref<Transform> tran, float to, float timeAnimation, float delayTime, Action onDone) {
  if (!HasTarget(tran, "[UIAnimation] DoRotateZ")) return;
  Tween::Kill(tran);
  Tween::Rotate(tran, {0, 0, to}, kOutwardShare * timeAnimation)
      .SetEase(Ease::InOutCubic)
      .SetDelay(delayTime)
      .OnComplete(std::move(onDone));
}

void Flourishes::DoShakeScreen(Ref<Transform> tran, float timeAnimation, float strength, float timeDelay,
                               Action onDone) {
  if (!HasTarget(tran, "[UIAnimation] DoShakeScreen")) return;
  Tween::ShakePosition(tran, timeAnimation, {.strength = strength}).SetDelay(timeDelay).OnComplete(std::move(onDone));
}

float Flourishes::CountTime(int endValue, float secondsPerUnit) {
  return std::clamp(static_cast<float>(endValue) * secondsPerUnit, kShortestCount, kLongestCount);
}

Tween Flourishes::Count(Ref<Text> label, int startValue, int endValue, int shownValue, float duration,
                        std::string format, std::function<void(int)> onChanged, Action onDone) {
  const auto write = [label, format](int value) { label->SetText(FillIn(format, {std::to_string(value)})); };
  // In doubles, because a float cannot hold a large balance exactly.
  const auto step = [=](float progress) mutable {
    const int value = Saturate(std::floor(Lerp<double>(startValue, endValue, progress)));
    if (std::exchange(shownValue, value) == value) return;
    write(value);
    CallIfSet(onChanged, value);
  };
  return Tween::Value(0, 1, duration, step).SetId(label).OnComplete([=] {
    write(endValue);
    CallIfSet(onDone);
  });
}

void Flourishes::CountAloud(Ref<Text> text, int startValue, int endValue, std::string format, float timeAnimationScale,
                            std::string soundCount, std::string soundCompleted, PlaySound playSound, Action onDone) {
  if (!HasTarget(text, "[UIAnimation] DoNumber")) return;
  const auto play = [playSound](const std::string& sound) {
    if (!sound.empty()) CallIfSet(playSound, sound);
  };
  const auto tick = [=](int) { play(soundCount); };
  const auto finish = [=] {
    play(soundCompleted);
    CallIfSet(onDone);
  };
  text->SetText(std::to_string(startValue));
  Count(text, startValue, endValue, startValue, CountTime(endValue, timeAnimationScale), format, tick, finish);
}

}  // namespace Pelvar::UI
