/*
 * Runs the single notice bar. The static calls record the kind and the remaining time in shared
 * statics, then hand the trimmed text to the instance. Present slides a hidden bar in or
 * cross-fades the text of one already out, and restarts AutoHide, which counts the time down and
 * slides the bar away. Hiding therefore only zeroes that time, and the movement follows when the
 * routine next looks. The shared status tells these steps whether the bar is hidden, arriving or
 * shown.
 */
#include "ui/notices/ui_toast.h"

#include "audio_fx/sound_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kAlertSeconds = 5;
constexpr float kSlideSeconds = 0.125f;
constexpr float kSlideDelay = 0.05f;
constexpr float kFadeSeconds = 0.15f;

constexpr const char* kSamples[] = {
    "Squad ready!",
    "A long notice shrinks and wraps, so that all of it stays inside the bar, whatever the language.",
    "",
    "The same notice twice",
    "The same notice twice",
    "   Blanks are trimmed   ",
    "You found <color=#ffd23c>250</color> coins"};

// An empty message leaves the contents transparent, while the bar still runs through its usual
// slide and wait.
float OpacityFor(const std::string& text) { return text.empty() ? 0 : 1; }

}  // namespace

void UIToast::Describe(Fields& fields) {
  fields("mainTransform", mainTransform).Required();
  fields("contentTransform", contentTransform).Required();
  fields("contentStartPos", contentStartPos).Required();
  fields("contents", contents).Required();
  fields("closeButton", closeButton);
  fields("message", message).Required();
  fields("deActive", deActive).Required();
  fields("iconImage", iconImage).Required();
  fields("iconLoading", iconLoading);
  fields("iconNotification", iconNotification);
  fields("iconError", iconError);
  fields("iconUnlock", iconUnlock);
  fields("iconTip", iconTip);
  fields("soundNotification", soundNotification);
  fields("soundError", soundError);
  fields("soundUnlock", soundUnlock);
  // Show is overloaded with a static form of four parameters, so the cast picks the member that
  // takes only the text.
  fields.ActionWith("Show", static_cast<void (UIToast::*)(const std::string&)>(&UIToast::Show));
  fields.Action("Close", &UIToast::Close);
  fields.Action("Test", &UIToast::Test);
}

void UIToast::OnStart() {
  // Goes straight to Hide, so the test for a loading notice in Close does not apply to this
  // button.
  if (closeButton) closeButton->onClick.Add(this, [] { Hide(); });
  mainTransform->SetAnchoredPosition(UIManager::startAnchoredPosition2D);
  // Somebody who started earlier may have shown a message already.
  if (status != UIAnimStatus::IsHide) return;
  deActive->SetActive(false);
  contentTransform->Object().SetActive(false);
}

void UIToast::ShowNotice(const std::string& mes) { Show(mes, nullptr, ToastType::Notification, kNoticeSeconds); }

void UIToast::ShowError(const std::string& mes) { Show(mes, nullptr, ToastType::Error, kAlertSeconds); }

void UIToast::ShowUnlock(const std::string& mes, Icon sprite) { Show(mes, sprite, ToastType::Unlock, kAlertSeconds); }

void UIToast::ShowLoading(const std::string& mes, float timeAutoHide, Icon icon) {
  Show(mes, icon, ToastType::Loading, timeAutoHide);
}

void UIToast::Show(const std::string& mes, Icon icon, ToastType type, float timeAutoHide) {
  if (!instance) return Log::Warning("[UIToast]  instance NULL");
  // Both must be set before Present, which reads them. They are renewed even when Present then
  // turns the text away as a repeat: a notice with 1 second left goes back to 3.
  toastType = type;
  elapsedTime = timeAutoHide;
  if (icon) {
    instance->iconImage->picture = icon;
  } else {
    instance->AnnounceKind();
  }
  instance->Present(Trim(mes));
}

void UIToast::Close() {
  if (toastType != ToastType::Loading) Hide();
}

// The remainder wraps the growing counter: with seven samples, the eighth call shows the first one
// again.
void UIToast::Test() { ShowNotice(kSamples[nextSample++ % std::size(kSamples)]); }

void UIToast::AnnounceKind() {
  const auto announce = [this](const Icon& icon, const std::string& sound) {
    // A kind without its own icon keeps the picture already in place.
    if (icon) iconImage->picture = icon;
    SoundManager::Play(sound);
  };
  switch (toastType) {
    case ToastType::Loading:
      return announce(iconLoading, "");
    case ToastType::Notification:
      return announce(iconNotification, soundNotification);
    case ToastType::Error:
      return announce(iconError, soundError);
    case ToastType::Unlock:
      return announce(iconUnlock, soundUnlock);
  }
}

void UIToast::Present(const std::string& text) {
  // A bar on its way out would take the new message with it.
  slideOut.Complete();
  // If the bar was leaving, completing its slide has just set the status to IsHide, so the same
  // text is shown afresh. A repeat is dropped only while the bar is out and staying.
  if (status == UIAnimStatus::IsShow && text == newestText) return Log::Warning("Sample mes... return");

  newestText = text;
  // The previous AutoHide must end first. Two of them would both subtract each frame from the
  // shared time, and a 3 second notice would last about 1.5.
  StopAllRoutines();
  FinishFades();
  // A bar still sliding in is not hidden, so it takes the second branch and keeps its slide.
  if (status == UIAnimStatus::IsHide) {
    SlideIn(text);
  } else {
    CrossFade(text);
  }
  // Set for each accepted message, so a notice that replaces a loading one lifts the block.
  deActive->SetActive(toastType == ToastType::Loading);
  StartRoutine(AutoHide());
}

void UIToast::FinishFades() {
  // Completing the first half of a cross-fade starts the second.
  while (Tween::IsTweening(contents)) Tween::Complete(contents);
}

void UIToast::SlideIn(const std::string& text) {
  status = UIAnimStatus::IsAnimationShow;
  contentTransform->Object().SetActive(true);
  contentTransform->SetAnchoredPosition(contentStartPos->AnchoredPosition());
  message->SetText(text);
  // The text stays hidden through the short delay and appears when the slide starts, together with
  // its opacity.
  message->Object().SetActive(false);
  UiTween::AnchoredMove(contentTransform, UIManager::startAnchoredPosition2D, kSlideSeconds)
      .InRealTime()
      .SetDelay(kSlideDelay)
      .OnStart([this, text] {
        contents->alpha = OpacityFor(text);
        message->Object().SetActive(true);
      })
      .OnComplete([] { status = UIAnimStatus::IsShow; });
}

// Swaps the text at the moment the contents are transparent. Each half takes 0.15 seconds, so the
// change takes about 0.3.
void UIToast::CrossFade(const std::string& text) {
  UiTween::Fade(contents, 0, kFadeSeconds).OnComplete([this, text] {
    message->SetText(text);
    message->Object().SetActive(false);
    UiTween::Fade(contents, OpacityFor(text), kFadeSeconds).InRealTime().OnStart([this] {
      message->Object().SetActive(true);
    });
  });
}

Routine UIToast::AutoHide() {
  // The time is read anew each frame, so a value written by Show or Hide takes effect without
  // restarting the routine.
  while (elapsedTime > 0) {
    elapsedTime = elapsedTime - Time::Delta();
    co_await NextFrame();
  }
  deActive->SetActive(false);
  // A slide in that ended after the slide out would leave a hidden bar counted as shown.
  Tween::Complete(contentTransform);
  // Kept in a member so that Present can finish this slide early. Its completion then marks the
  // bar hidden, and the next message slides in from the start.
  slideOut = UiTween::AnchoredMove(contentTransform, contentStartPos->AnchoredPosition(), kSlideSeconds).InRealTime();
  slideOut.OnComplete([this] {
    status = UIAnimStatus::IsHide;
    contentTransform->Object().SetActive(false);
  });
}
