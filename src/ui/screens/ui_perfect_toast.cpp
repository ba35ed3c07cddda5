#include "ui/screens/ui_perfect_toast.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_tweens.h"

using namespace engine;

namespace {

// The text pops in from the first scale, or from the second when it cuts another's popping short, and rests at the
// last.
constexpr float kScaleMax = 1;
constexpr float kScaleRe = 0.55f;
constexpr float kScaleMin = 0.5f;
constexpr float kPopShare = 0.125f;

}  // namespace

void UIPerfectToast::OnCreate() {
  if (!textMes) return Log::Error("[PerfectToast] textMes NULL");
  if (!textMesRectTransform) return Log::Error("[PerfectToast] textMesRectTransform NULL");
  canvasGroup->alpha = 0;
  textMes->SetText("");
  instance = this;
}

void UIPerfectToast::ShowUI(const std::string& mes, float timeAnimation) {
  if (instance) instance->Show(mes, timeAnimation);
}

void UIPerfectToast::Show(const std::string& mes, float timeAutoHide, bool waitAnimation) {
  if (isAnimation && waitAnimationDone) return;
  const float timeIn = timeAutoHide * kPopShare;
  const float timeDelay = timeAutoHide - timeIn;
  waitAnimationDone = waitAnimation;
  textMes->SetText(mes);

  Transform& text = textMesRectTransform->GetTransform();
  Tween::Kill(text, true);
  // Completing a pop-in has just begun its leaving, which would take the new text away early.
  Tween::Kill(text);
  Tween::Kill(canvasGroup);

  canvasGroup->alpha = 0;
  text.localPosition = kZero;
  text.localScale = kOne * (isAnimation ? kScaleRe : kScaleMax);
  isAnimation = true;
  UiTween::Fade(canvasGroup, 1, timeIn);
  Tween::Scale(text, kScaleMin, timeIn).SetId(this).OnComplete([=, this] { Leave(timeIn, timeDelay); });
}

void UIPerfectToast::Leave(float timeIn, float timeDelay) {
  UiTween::Fade(canvasGroup, 0, timeIn).SetDelay(timeDelay);
  const Tween motion = maxTranY != 0 ? UiTween::AnchoredMoveY(textMesRectTransform, maxTranY, timeIn)
                                     : Tween::Scale(textMesRectTransform->GetTransform(), 0.0f, timeIn);
  motion.SetDelay(timeDelay).OnComplete([] { isAnimation = false; });
}

void UIPerfectToast::Describe(Fields& fields) {
  fields("maxTranY", maxTranY);
  fields("textMes", textMes);
  fields("textMesRectTransform", textMesRectTransform);
  fields("canvasGroup", canvasGroup).Required();
}
