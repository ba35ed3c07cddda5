/*
 * Runs the revive offer of a result screen. Showing the panel first sets the kind of revive, the
 * price and the buttons, and the countdown starts once the panel is up. A press then either
 * declines, which leads to the loss result, or revives, which hides the screen and hands the run
 * back to `GameStateManager` after a short delay. The number of revives taken sets the next coin
 * price, so the offer has to be prepared anew each time it opens.
 */
#include "audio_fx/sound_manager.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "quillkit/game_state_manager.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/screens/ui_game_over_base.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

// The offer can be declined in its last seconds.
constexpr int kDeclineFrom = 3;
constexpr float kSilentStart = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.25f;
constexpr float kTimeIsUp = 9999;
constexpr float kRebornDelay = 0.5f;

// Any status but `IsHide` counts, so a popup that is still fading in or out holds the countdown
// too. Of the toasts, just the loading one does; a plain notice lets the time run.
bool IsCovered() {
  const bool hasPopup = UIManager::CurPopup && UIManager::CurPopup->Status() != UIAnimStatus::IsHide;
  return hasPopup || (UIToast::toastType == ToastType::Loading && UIToast::Status() != UIAnimStatus::IsHide);
}

}  // namespace

// `RebornByFree`, `RebornByCoin`, `RebornByAds` and `NoReborn` are virtual, and a pointer to a
// virtual member calls the override, so a derived screen can change what a press does without
// binding again.
void ResultPanels::BindReviveButtons() {
  BindClick(rebornByFreeButton, this, &ResultPanels::RebornByFree);
  BindClick(rebornByCoinButton, this, &ResultPanels::RebornByCoin);
  BindClick(rebornByAdsButton, this, &ResultPanels::RebornByAds);
  BindClick(rebornBySkipButton, this, &ResultPanels::SkipCountDown);
  BindClick(noThanksButton, this, &ResultPanels::NoReborn);
}

void ResultPanels::ShowContinue() {
  InitRebornData();
  ShowPanel(animContinue, [this] { countDown = StartRoutine(DORebornCountDown()); });
}

void ResultPanels::InitRebornData() {
  rebornType = DataManager::GameConfig().rebornType;
  SetLabel(rebornByDes, rebornType == RebornType::Checkpoint ? "from last checkpoint" : "second change");
  SetLabel(rebornByCountDownText, std::to_string(rebornElapsedMaxTime));
  SetLabel(rebornByInfo, "Try a lite bit!");

  // A coin offer that lacks its button or its price label falls through to the free button, so the
  // panel is not left without a way to revive.
  const bool byCoin = rebornBy == RebornBy::Gold && rebornByCoinButton && rebornByCoinDes;
  const bool byAdvert = rebornBy == RebornBy::Ads;
  SetShown(rebornByCoinButton, byCoin);
  SetShown(rebornByAdsButton, byAdvert);
  SetShown(rebornByFreeButton, !byCoin && !byAdvert);
  SetShown(noThanksButton, false);
  if (!byCoin) return;
  // With a cost of 50, the first revive is priced at 50 and, once `rebornCount` is 1, the second
  // at 100. `RebornByCoin` charges this stored total, so it must be set before the button can be
  // pressed.
  rebornByCoinTotalCost = rebornByCoinCost * (rebornCount + 1);
  SetLabel(rebornByCoinDes, fmt::format("-{}", rebornByCoinTotalCost));
}

Routine ResultPanels::DORebornCountDown() {
  std::string shownText;
  rebornElapsedTime = 0;
  while (rebornElapsedTime < static_cast<float>(rebornElapsedMaxTime)) {
    // While something covers the panel the loop keeps yielding but no time is added, so the player
    // loses none of the offer to it.
    if (!IsCovered()) TickCountDown(shownText);
    co_await NextFrame();
  }
  rebornElapsedTime = kTimeIsUp;
}

void ResultPanels::TickCountDown(std::string& shownText) {
  const auto length = static_cast<float>(rebornElapsedMaxTime);
  // Taken before this frame's time is added, so the first tick draws a full ring.
  const float shareLeft = 1 - rebornElapsedTime / length;
  rebornElapsedTime += Time::Delta();
  rebornByCountDownImage->fillAmount = shareLeft;
  rebornByCountDownImageDotTransform->localRotation = Euler({0, 0, shareLeft * 360});

  // Rounded down: with 5 seconds, the first tick already reads 4, and the decline button appears
  // just after 1 second, when 3 is reached. The tick that passes the end gives -1, shown as "!?".
  const int secondsLeft = Saturate(std::floor(length - rebornElapsedTime));
  if (secondsLeft <= kDeclineFrom) SetShown(noThanksButton, true);
  const std::string text = secondsLeft < 0 ? "!?" : std::to_string(secondsLeft);
  // The pulse and the sound below belong to a change of number, not to each frame.
  if (text == shownText) return;
  shownText = text;
  rebornByCountDownText->SetText(text);
  UIAnimation::DoScale(rebornByCountDownText->GetTransform(), kPulseScale, kPulseTime, 0, true);
  if (rebornElapsedTime >= kSilentStart) SoundManager::Play("sfx_timer_" + std::to_string(secondsLeft % 2));
}

void ResultPanels::NoReborn() {
  countDown.Stop();
  // Checked here and again after the panel has hidden, since the state may change during the
  // animation and a loss must not be shown over a run that has moved on.
  if (!GameStateManager::IsIn(GameState::GameOver)) return;
  animContinue->Hide([this] {
    Log::Info("animContinue: Hide - GameStateManager: {}", NameOf(GameStateManager::CurrentState()));
    if (GameStateManager::IsIn(GameState::GameOver)) ShowResult(false);
  });
}

void ResultPanels::RebornByCoin() {
  // A second press while the screen fades would pay twice.
  if (Status == UIAnimStatus::IsAnimationHide || CoinManager::TotalCoin() < rebornByCoinTotalCost) return;
  CoinManager::Add(-rebornByCoinTotalCost);
  Reborn();
}

void ResultPanels::Reborn() {
  // Cleared before the screen hides, so that the run no longer counts as a result under way while
  // the revive is pending.
  isOnResult = false;
  StopAllRoutines();
  UIToast::Hide();
  const auto revive = [this] {
    rebornType == RebornType::Checkpoint ? GameStateManager::RebornCheckPoint() : GameStateManager::RebornContinue();
    // Counted when the revive happens, not at the press, so the price on show stays the one that
    // was charged.
    ++rebornCount;
  };
  Hide([this, revive] { Tween::DelayedCall(kRebornDelay, revive).InRealTime().SetId(this); });
}

void ResultPanels::DescribeRevive(Fields& fields) {
  // The required parts are those that the code above uses without a check.
  fields("animContinue", animContinue).Required();
  fields("rebornBy", rebornBy);
  fields("rebornCountMax", rebornCountMax);
  fields("rebornByDes", rebornByDes);
  fields("rebornByInfo", rebornByInfo);
  fields("rebornElapsedMaxTime", rebornElapsedMaxTime);
  fields("rebornByCountDownText", rebornByCountDownText).Required();
  fields("rebornByCountDownImage", rebornByCountDownImage).Required();
  fields("rebornByCountDownImageDotTransform", rebornByCountDownImageDotTransform).Required();
  fields("rebornBySkipButton", rebornBySkipButton);
  fields("noThanksButton", noThanksButton);
  fields("rebornByFreeButton", rebornByFreeButton);
  fields("rebornByAdsButton", rebornByAdsButton);
  fields("rebornByCoinButton", rebornByCoinButton);
  fields("rebornByCoinDes", rebornByCoinDes);
  fields("rebornByCoinCost", rebornByCoinCost);
  fields.Action("ShowContinue", &ResultPanels::ShowContinue);
}
