#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Text;
enum class ScrambleMode;
}  // namespace engine

// Tweens of a label's text, on game time.
class TextExtend {
 public:
  // As a `timeAnimation`: the larger the end value, the longer the count.
  static constexpr float kTimeByValue = -1;

  // Replaces the label's running count. `format` has a "{0}" for the number.
  static void DOText(Ref<engine::Text> uiText, int startValue, int endValue, float timeAnimation, float delayTime,
                     std::string format = "{0}", std::function<void(int)> onChanged = {}, Action onDone = {});
  // Writes `endValue` over `startValue`, letter by letter.
  static void DOText(Ref<engine::Text> uiText, std::string startValue, std::string endValue, float timeAnimation,
                     float delayTime, const std::string& fomat, Action onDone, engine::ScrambleMode scrambleMode);
};
