/*
 * Lets coins build up in a case and pays them out when claimed. Gains go through TopUp, which caps
 * the stored amount and stamps the claim time, so that the next absence is measured from there.
 * While the countdown runs, a routine adds one second's worth per second, and time away is made up
 * at its start and on return from the background. A claim moves the coins into owed, and PayOwed
 * brings them to the purse when the shake ends or a save settles them, whichever comes first.
 */
#include "ui/popups/popup_in_come.h"

#include "audio_fx/sound_manager.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "quillkit/date_time_converter.h"
#include "services/ads_manager.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/popups/claim_shake.h"
#include "ui/widgets/ui_vibrate.h"

using namespace engine;

namespace {

constexpr const char* kTimeClaimKey = "timeClaim";
constexpr float kShakeTime = 1;

float Stored() { return DataManager::UserData()->RewardIncome(); }

void TellCaseIsFull() { UIToast::ShowNotice("Case is full! Claim NOW!"); }

}  // namespace

// What the case has paid out is settled with every save: the claim time and what it holds are saved together.
void PopupInCome::OnCreate() {
  instance = this;
  DataManager::OnSettle.Add(this, &PopupInCome::PayOwed);
}

void PopupInCome::OnStart() {
  claimButton->onClick.Set(this, [this] { EmptyCase(1); });
  claimByAdsButton->onClick.Set(this, [this] { ClaimByAds(); });
  tapButton->onClick.Set(this, [this] { Tap(); });
}

void PopupInCome::Show() {
  if (instance) instance->ShowReward();
}

void PopupInCome::Hide() {
  if (instance) instance->anim->Hide();
}

void PopupInCome::ShowReward() {
  // The badge stays off until TopUp finds the case full.
  SetShown(notice, false);
  UpdateUI();
  anim->Show();
}

void PopupInCome::UpdateUI(Payload) {
  SetLabel(descriptionReward, fmt::format("{} CASH PER {}", RewardInComeValue(), rewardPerTime));
  SetLabel(rewardScaleText, fmt::format("X{}", rewardScalebyAds));
}

void PopupInCome::ShowAmount() {
  SetLabel(rewardValueText, FormatNumber(Stored(), "#0"));
  // Multiplied as a double, because a float holds whole numbers exactly only up to 16,777,216.
  SetLabel(rewardValueScaleText, FormatNumber(double{Stored()} * rewardScalebyAds, "#0"));
}

int PopupInCome::RewardInComeValue() {
  UserData& user = *DataManager::UserData();
  // Forming the product as a double keeps two large factors from overflowing before Saturate
  // brings it back to an int.
  return Saturate(static_cast<double>(user.UpgradeIncomeValue()) * user.UpgradeIncome());
}

float PopupInCome::Capacity() const {
  // Both factors are converted first, as an int product could overflow. At 500 coins a period and
  // the default scale of 10, the case holds 5000.
  return static_cast<float>(RewardInComeValue()) * static_cast<float>(rewardMaxClaimScale);
}

bool PopupInCome::IsFull() const { return Stored() >= Capacity(); }

DateTime PopupInCome::TimeClaim() {
  // Read from the preferences only while the cached time is empty. Text that does not parse gives
  // a default DateTime.
  if (timeClaim.IsEmpty()) timeClaim = DateTime::Parse(Preferences::GetString(kTimeClaimKey)).value_or(DateTime());
  return timeClaim;
}

void PopupInCome::SetTimeClaim(DateTime time) {
  timeClaim = time;
  Preferences::SetString(kTimeClaimKey, time.ToString());
}

std::string PopupInCome::TimeClaimSpan() { return DateTimeConverter::ToCountDown(TimeClaim()); }

void PopupInCome::StartCountDown() {
  // A second call while counting does nothing. Otherwise two Accrue routines would fill the case
  // at twice the rate.
  if (std::exchange(isCountingDown, true)) return;
  subscriptions.Listen(EventID::OnUIUpgradeIncome, this, &PopupInCome::UpdateUI);
  CheckCanClaim();
  StartRoutine(Accrue());
}

void PopupInCome::StopCountDown() {
  isCountingDown = false;
  subscriptions.Clear();
  StopAllRoutines();
  SetTimeClaim(DateTime::Now());
  // The save also settles what is owed. A claim whose shake is still running is paid here, and
  // finds nothing left to pay when the shake ends.
  DataManager::Save();
}

void PopupInCome::OnApplicationPause(bool isPaused) {
  // The next tick would otherwise stamp out the time spent in the background.
  if (!isPaused && isCountingDown) CheckCanClaim();
}

void PopupInCome::CheckCanClaim() {
  if (!DataManager::UserData()) return;
  // A clock that was set back earns nothing, and costs nothing.
  const double secondsAway = std::max(DateTime::Now() - TimeClaim(), 0.0);
  // With the default period, 3600 coins an hour make 1 a second, so two hours away add 7200.
  // Twelve hours would make 43200, which TopUp cuts to the capacity of 36000.
  TopUp(static_cast<float>(secondsAway * RewardInComePerSecond()));
  if (IsFull()) TellCaseIsFull();
}

Routine PopupInCome::Accrue() {
  while (true) {
    co_await Seconds(1);
    OnAction();
  }
}

void PopupInCome::OnAction() { TopUp(RewardInComePerSecond()); }

void PopupInCome::TopUp(float coins) {
  DataManager::UserData()->SetRewardIncome(std::min(Stored() + coins, Capacity()));
  // Stamped even when the cap cut the gain, so time spent with a full case is not made up after a
  // claim.
  SetTimeClaim(DateTime::Now());
  SetShown(notice, IsFull());
  ShowAmount();
}

// A tap earns one second's worth on top of the routine's own ticks, until the case is full.
void PopupInCome::Tap() {
  if (IsFull()) return TellCaseIsFull();
  OnAction();
}

void PopupInCome::ClaimByAds() {
  // While an earlier claim waits for its shake, no advert is started.
  if (owed > 0) return;
  // The popup may be gone when the advert ends, so the callback holds a reference and tests it.
  // The notice about the outcome is shown either way.
  const auto onOutcome = [popup = Ref<PopupInCome>(this)](AdEvent outcome) {
    if (popup && outcome == AdEvent::Success) popup->EmptyCase(popup->rewardScalebyAds);
    AdsManager::ShowNotice(outcome);
  };
  AdsManager::ShowVideoReward(onOutcome, Name(), fmt::format("coin_x{}", rewardScalebyAds));
}

void PopupInCome::EmptyCase(int multiplier) {
  // Only whole coins are paid, and the fraction goes with the emptied case: 120.7 at a multiplier
  // of 3 gives 360, not 362. Adding to owed keeps an earlier claim that is still unpaid.
  owed = Saturate(owed + std::trunc(double{Stored()}) * multiplier);
  SetTimeClaim(DateTime::Now());
  DataManager::UserData()->SetRewardIncome(0);
  SetShown(notice, false);
  Claim([this] { PayOwed(); }, kShakeTime);
}

void PopupInCome::PayOwed() {
  if (owed == 0) return;
  // Zeroed before the save below, because saving calls PayOwed again through OnSettle. That inner
  // call finds 0 and returns, so nothing is paid twice.
  CoinManager::Add(std::exchange(owed, 0), rewardImageTransform);
  DataManager::Save();
  PostEvent(EventID::OnUIUpdate);
}

void PopupInCome::Claim(Action onClaim, float timeAnimation) {
  UIVibrate::Vibrate();
  Tween::ShakePosition(rewardImageTransform, timeAnimation, kClaimShake).SetId(this).OnComplete([this, onClaim] {
    rewardImageTransform->localPosition = kZero;
    SoundManager::Play("sfx_unlock");
    CallIfSet(onClaim);
    anim->Hide();
  });
}

void PopupInCome::Describe(Fields& fields) {
  fields("anim", anim).Required();
  fields("titleReward", titleReward);
  fields("descriptionReward", descriptionReward);
  fields("notice", notice);
  fields("rewardPerSeconrd", rewardPerSeconrd);
  fields("rewardPerTime", rewardPerTime);
  fields("rewardScalebyAds", rewardScalebyAds);
  fields("rewardMaxClaimScale", rewardMaxClaimScale);
  fields("rewardValueText", rewardValueText);
  fields("rewardScaleText", rewardScaleText);
  fields("rewardValueScaleText", rewardValueScaleText);
  fields("rewardImageTransform", rewardImageTransform).Required();
  fields("claimButton", claimButton).Required();
  fields("claimByAdsButton", claimByAdsButton).Required();
  fields("tapButton", tapButton).Required();
  fields.Action("StartCountDown", &PopupInCome::StartCountDown);
  fields.Action("StopCountDown", &PopupInCome::StopCountDown);
  fields.Action("Hide", &PopupInCome::Hide);
}
