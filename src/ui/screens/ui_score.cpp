/*
 * Turns changes of the run statistics into label texts and short animations. `OnCreate` subscribes
 * to the score and perfect events; a score change rewrites its label and may pulse it, while a
 * perfect change goes to the scale or the zoom style, chosen by `type`. Both styles share
 * `ShowCombo` for the text, but only the scale style keeps the `combo` count and feeds the
 * statistics.
 */
#include "ui/screens/ui_score.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "match/game_statistics_manager.h"
#include "match/quality_manager.h"
#include "ui/optional_views.h"
#include "ui/screens/ui_perfect_toast.h"
#include "ui/widgets/transform_tween.h"

using namespace engine;

namespace {

constexpr float kPulseTime = 0.25f;
constexpr float kScorePulse = 1.15f;
constexpr float kScoreDelay = 0.01f;
constexpr float kComboPulse = 1.5f;
constexpr float kComboDepth = -150;
constexpr float kComboDelay = 0.025f;

}  // namespace

void UIScore::OnCreate() {
  instance = this;
  GameStatisticsManager::OnScoreChanged.Add(this, &UIScore::OnScoreChanged);
  GameStatisticsManager::OnPerfectChanged.Add(this, &UIScore::OnPerfectChanged);
}

void UIScore::OnScoreChanged(int value) {
  SetLabel(scoreTxt, std::to_string(value));
  // The number is already up to date here; low quality saves only the pulse.
  if (QualityManager::Quality() == Quality::Low) return;
  TransformTween::DoScale(scoreTxtTransform, 1, kScorePulse, kPulseTime, kScoreDelay, true);
}

void UIScore::OnPerfectChanged(int perfect) {
  if (type == UIAnimType::Zoom) return SetComboZoomAnimation(perfect, kComboDelay);
  SetComboScaleAnimation(perfect, kComboDelay);
}

void UIScore::SetComboScaleAnimation(int currentCombo, float delay) {
  if (!comboTxt) return;
  ShowCombo(currentCombo, "1");
  // Counts calls in a row, not the number shown: calls with 3, 5 and 0 give 1, 2 and 0. The
  // statistic is raised only when this count passes it, so one that began at 0 stays at 2 after
  // the reset.
  combo = currentCombo > 0 ? combo + 1 : 0;
  if (combo == 0) return;
  if (GameStatisticsManager::Combo() < combo) GameStatisticsManager::SetCombo(combo);
  UIAnimation::DoScale(comboTxtTransform, kComboPulse, kPulseTime, delay, true);
}

void UIScore::SetComboZoomAnimation(int currentCombo, float delay) {
  if (!comboTxt) return;
  ShowCombo(currentCombo, "-");
  if (currentCombo > 0) UIAnimation::DoMoveZ(comboTxtTransform, kComboDepth, 0, kPulseTime, delay, true);
}

// Callers check `comboTxt` first, as it is dereferenced here.
void UIScore::ShowCombo(int currentCombo, const std::string& textForNone) {
  SetShown(comboTxt, currentCombo > 0);
  comboTxt->SetText(currentCombo > 0 ? std::to_string(currentCombo) : textForNone);
}

void UIScore::ShowToastPerfect(const std::string& rank, float timeAutoHide, bool waitAnimation) {
  if (perfectToast) perfectToast->Show(ToUpper(rank), timeAutoHide, waitAnimation);
}

void UIScore::Describe(Fields& fields) {
  fields("scoreTxt", scoreTxt);
  fields("scoreTxtTransform", scoreTxtTransform);
  fields("comboTxt", comboTxt);
  fields("comboTxtTransform", comboTxtTransform);
  fields("perfectToast", perfectToast);
  fields("type", type);
}
