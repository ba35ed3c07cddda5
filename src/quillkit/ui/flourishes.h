#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

namespace Pelvar::UI {

// Short tweens that draw the eye, on game time. Those with `autoRevese` go there and come back.
class Flourishes {
 public:
  static constexpr const char* kCountSound = "sfx_score_loop";
  static constexpr const char* kCountCompletedSound = "sfx_score_stop";
  static constexpr float kCountSecondsPerUnit = 0.01f;
  // The share of a there-and-back move or fade that the way there takes.
  static constexpr float kOutwardShare = 0.7f;

  // Comes back to scale 1. Only the round trip waits `delayTime`.
  static void DoScale(Ref<Transform> tran, float scaleTo, float timeAnimation, float delayTime, bool autoRevese);
  // `from` is only where it comes back to.
  static void DoMoveZ(Ref<Transform> tran, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                      Action onDone = {});
  static void DoRotateZ(Ref<Transform> tran, float to, float timeAnimation, float delayTime, Action onDone = {});
  static void DoShakeScreen(Ref<Transform> tran, float timeAnimation, float strength, float timeDelay,
                            Action onDone = {});

  // How long counting up to `endValue` takes.
  static float CountTime(int endValue, float secondsPerUnit = kCountSecondsPerUnit);
  // Counts in a label that is taken to show `shownValue`. `format` has a "{0}" for the number.
  static engine::Tween Count(Ref<engine::Text> label, int startValue, int endValue, int shownValue, float duration,
                             std::string format, std::function<void(int)> onChanged, Action onDone);

 protected:
  using PlaySound = std::function<void(const std::string&)>;

  // Logs an error, which begins with `operation`, when there is none.
  static bool HasTarget(Ref<engine::Tracked> target, std::string_view operation);
  static void Swell(Ref<Transform> tran, float scaleTo, float scaleBack, float timeAnimation, float delayTime,
                    bool autoRevese);
  static void CountAloud(Ref<engine::Text> text, int startValue, int endValue, std::string format,
                         float timeAnimationScale, std::string soundCount, std::string soundCompleted,
                         PlaySound playSound, Action onDone);
};

}  // namespace Pelvar::UI
