/*
 * Animates a label either as a running number or as text written out, and does nothing, callbacks
 * included, when the label is missing.
 */
#include "ui/widgets/text_extend.h"

#include "engine/ui/ui_tweens.h"
#include "quillkit/ui/flourishes.h"

using namespace engine;
using Pelvar::UI::Flourishes;

void TextExtend::DOText(Ref<Text> uiText, int startValue, int endValue, float timeAnimation, float delayTime,
                        std::string format, std::function<void(int)> onChanged, Action onDone) {
  if (!uiText) return;
  Tween::Kill(uiText);
  // The exact comparison works because callers pass the constant itself. The derived time depends
  // on `endValue` alone, not on the distance from `startValue`.
  const float duration = timeAnimation == kTimeByValue ? Flourishes::CountTime(endValue) : timeAnimation;
  Flourishes::Count(uiText, startValue, endValue, endValue, duration, format, onChanged, onDone).SetDelay(delayTime);
}

void TextExtend::DOText(Ref<Text> uiText, std::string startValue, std::string endValue, float timeAnimation,
                        float delayTime, const std::string& /*fomat*/, Action onDone, ScrambleMode scrambleMode) {
  if (!uiText) return;
  // Set at once, so the starting text shows throughout the delay.
  uiText->SetText(std::move(startValue));
  UiTween::Write(uiText, std::move(endValue), timeAnimation, scrambleMode).SetDelay(delayTime).OnComplete(onDone);
}
