/*
 * Turns the win total into a share of the current reward cycle and moves the bar, the cover and
 * the percent label to it. Enabling empties the bar at once, so an `Init` that follows fills it
 * from zero.
 */
#include "ui/popups/ui_reward.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "ui/optional_views.h"

using namespace engine;

namespace {

constexpr float kFillTime = 0.25f;

}  // namespace

void UIReward::OnEnable() { SetProcess(0); }

void UIReward::Init() {
  const int cycle = std::max(DataManager::GameConfig().rewardCount, 1);
  const int wins = DataManager::UserData()->TotalWin();
  // The win that ends a cycle shows a full bar, not an empty one.
  const int winsInCycle = wins > 0 ? (wins - 1) % cycle + 1 : 0;
  // With a cycle of 5, win 5 gives 4 % 5 + 1 = 5 and a share of 1, while win 6 gives 1 and a share
  // of 0.2.
  SetProcess(static_cast<float>(winsInCycle) / static_cast<float>(cycle));
}

void UIReward::SetProcess(float value) {
  // A fill still running would overwrite the new value on its next step.
  Tween::Kill(this);
  if (value == process || value <= 0) return Display(value);
  Tween::Value(process, value, kFillTime, [this](float step) { Display(step); }).SetId(this).OnComplete([this, value] {
    Display(value);
  });
}

void UIReward::Display(float value) {
  process = value;
  if (sliderProcess) sliderProcess->SetValue(value);
  if (imgFill) imgFill->fillAmount = Clamp01(1 - value);
  SetLabel(processStatus, fmt::format("{}%", Saturate(std::floor(value * 100))));
}

void UIReward::Describe(Fields& fields) {
  fields("sliderProcess", sliderProcess);
  fields("processStatus", processStatus);
  fields("imgFill", imgFill);
  fields.Action("Init", &UIReward::Init);
}
