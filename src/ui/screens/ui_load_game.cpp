/*
 * Moves one shared loading value and mirrors it in whatever parts of the screen exist. Loading
 * code pushes the value forward by range or by small steps, a roll-back runs it down over several
 * frames, and each change is drawn through the same helpers. The value is static, so progress made
 * before the screen is created is kept.
 */
#include "ui/screens/ui_load_game.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/optional_views.h"
#include "ui/ui_animation.h"

using namespace engine;

namespace {

constexpr float kStep = 0.03f;
constexpr float kGrowTime = 0.25f;
// Each frame of a roll-back takes this share off the bar, and at least the smallest step.
constexpr float kRollBackShare = 0.1f;
constexpr float kSmallestRollBack = 0.01f;

}  // namespace

void UILoadGame::Process(float start, float end, float process, const std::string& status) {
  // From 0.2 to 0.6, a process of 0.5 puts the bar at 0.4. One step adds 0.03 to wherever the bar
  // is and ignores the range.
  currentProcess = process == kOneStep ? currentProcess + kStep : Lerp(start, end, process);
  if (currentProcess < 0) return;
  ShowBar();
  // From 100 on the label keeps its last number while the bar fills, so steps past the end never
  // read as 101 or more.
  if (const int percent = Saturate(currentProcess * 100); percent < 100) ShowPercent(std::to_string(percent));
  SetStatus(status.empty() ? "Processing... please wait!" : status);
}

void UILoadGame::SetStatus(const std::string& status) {
  if (instance) SetLabel(instance->statusLabel, status);
}

void UILoadGame::Init(bool show, Action onDone) {
  if (show) ResetView();
  // `onDone` is called through the animation alone, so without an instance or an `anim` it does
  // not run, though the value has been reset.
  if (!instance || !instance->anim) return;
  if (!show) return instance->anim->Hide(std::move(onDone));
  Tween::Scale(&instance->GetTransform(), 1.0f, kGrowTime);
  instance->anim->Show({}, std::move(onDone), false);
}

void UILoadGame::ResetView() {
  currentProcess = 0;
  ShowBar();
  ShowPercent("0");
  SetStatus("");
}

// The text and the action are taken by value because the routine outlives the call; references
// could dangle after the first frame.
Routine UILoadGame::DoRollBack(Action onDone, bool autoHide, std::string status) {
  while (currentProcess > 0) {
    // From 1 the bar goes to 0.9 and then 0.81. Below 0.1 the smallest step takes over, since a
    // share alone would only creep towards zero.
    currentProcess = currentProcess - std::max(currentProcess * kRollBackShare, kSmallestRollBack);
    if (currentProcess >= 0) {
      ShowBar();
      ShowPercent(FormatNumber(currentProcess * 100, "0"));
      if (!status.empty()) SetStatus(status);
    } else {
      // The last step usually lands below zero, where the bar keeps its last drawn length and just
      // the label changes.
      ShowPercent("!?");
    }
    co_await NextFrame();
  }
  SetStatus(status);
  if (autoHide) Init(false, std::move(onDone));
}

void UILoadGame::ShowBar() {
  if (!instance) return;
  if (instance->imageTimer) instance->imageTimer->fillAmount = currentProcess;
  if (instance->processSlider) instance->processSlider->SetValue(currentProcess);
}

void UILoadGame::ShowPercent(const std::string& percent) {
  if (instance) SetLabel(instance->percentLabel, percent);
}

void UILoadGame::Describe(Fields& fields) {
  fields("statusLabel", statusLabel);
  fields("percentLabel", percentLabel);
  fields("imageTimer", imageTimer);
  fields("processSlider", processSlider);
  fields("anim", anim);
}
