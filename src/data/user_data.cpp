/*
 * Holds the rules by which the player's saved progress changes. The balance setters keep running
 * totals of what was earned and spent and notify listeners, and the upgrade setters ignore values
 * of 0 or less. Some getters correct the stored value as they read it. `ListSaved` reaches the
 * fields directly, past the limits in the setters, so `Repair` belongs after a load to bring
 * levels, upgrades and reward income back into range.
 */
#include "data/user_data.h"

#include "data/saved_members.h"
#include "quillkit/date_time_converter.h"
#include "services/ads_manager.h"
#include "services/cloud_helper.h"

using namespace engine;

namespace {

// Both spells are in seconds; this one is 30 days, or 2,592,000.
constexpr double kLongestLimitedSpell = 30 * 24 * 3600;
constexpr double kCurtailedSpell = 60;

// Takes the new balance, not a difference. Going from 100 to 70 adds 30 to `spent` and calls
// `onChanged(30, 70)`, so listeners get the size of the change without its sign.
void SetBalance(int& balance, int value, int& earned, int& spent, const MoneyChangedDelegate& onChanged) {
  if (value == balance) return;
  // Subtracting as `double` avoids the overflow that two distant `int` values would cause, such as
  // 2,000,000,000 and -2,000,000,000.
  const int change = Saturate(std::abs(static_cast<double>(value) - balance));
  int& total = value < balance ? spent : earned;
  total = SaturatingAdd(total, change);
  balance = value;
  // Called last, so a listener that reads the balance or the totals finds them updated.
  onChanged(change, value);
}

void SetIfPositive(int& field, int value) {
  if (value > 0) field = value;
}

std::int64_t TicksFromNow(double seconds) { return DateTimeConverter::ToTicks(DateTime::Now().AddSeconds(seconds)); }

}  // namespace

void UserData::SetTotalCoin(int value) { SetBalance(coin, value, totalCoinEarn, totalCoinSpend, OnCoinChanged); }

void UserData::SetTotalDiamond(int value) {
  SetBalance(diamond, value, totalDiamondEarn, totalDiamondSpend, OnDiamondChanged);
}

void UserData::SetUpgradeSquad(int value) { SetIfPositive(upgradeSquad, value); }
void UserData::SetUpgradeDamage(int value) { SetIfPositive(upgradeDamage, value); }
void UserData::SetUpgradeHealth(int value) { SetIfPositive(upgradeHealth, value); }
void UserData::SetUpgradeIncome(int value) { SetIfPositive(upgradeIncome, value); }
void UserData::SetUpgradeIncomeValue(int value) { SetIfPositive(upgradeIncomeValue, value); }

int UserData::UpgradeIncomeValue() {
  // The setter refuses 0 or less, but a save can still bring it in and `Repair` does not touch
  // this field, so the getter supplies the first value.
  if (upgradeIncomeValue <= 0) upgradeIncomeValue = kFirstIncomeValue;
  return upgradeIncomeValue;
}

void UserData::SetRewardIncome(float value) {
  // Zero is accepted here, unlike for the upgrades. NaN fails the comparison and is ignored.
  if (value >= 0) rewardIncome = value;
}

DateTime UserData::LastTimeUpdate() const { return DateTimeConverter::ToDateTime(lastTimeUpdate); }
DateTime UserData::FistTimeOpen() const { return DateTimeConverter::ToDateTime(fistTimeOpen); }

void UserData::SetIsRemovedAds(bool value) {
  if (value == _isRemovedAds) return;
  _isRemovedAds = value;
  AdsManager::SetArea();
}

// Reading can change the stored end: one 40 days ahead becomes 60 seconds from now, while one 20
// days ahead is returned unchanged.
std::int64_t UserData::LimitedDateTime() {
  // An end so far off comes from a clock that was tampered with.
  if (_limitedDateTime > TicksFromNow(kLongestLimitedSpell)) _limitedDateTime = TicksFromNow(kCurtailedSpell);
  return _limitedDateTime;
}

void UserData::SetLimitedDateTime(std::int64_t ticks) {
  // An end of 0 or less is ignored, so this setter cannot clear a spell.
  if (ticks <= 0 || ticks == _limitedDateTime) return;
  _limitedDateTime = ticks;
  CloudHelper::SetUser("Limited", ticks);
  AdsManager::SetArea();
}

float UserData::ScaleCoin() {
  // 1.5 is kept, while 0.5 and 2 become 1. Testing for being inside the range also catches NaN,
  // which fails both comparisons.
  const bool isInRange = _scaleCoin >= 1 && _scaleCoin < 2;
  if (!isInRange) _scaleCoin = 1;
  return _scaleCoin;
}

void UserData::ListSaved(SavedMembers& members) {
  members("live", live);
  members("liveCountDown", liveCountDown);
  members("latencyUser", latencyUser);
  members("level", level);
  members("rewardStep", rewardStep);
  members("rewardCount", rewardCount);
  members("endlessCheckpoint", endlessCheckpoint);
  members("lastTimeUpdate", lastTimeUpdate);
  members("fistTimeOpen", fistTimeOpen);
  members("_isRemovedAds", _isRemovedAds);
  // The raw value is saved and loaded; `ScaleCoin` corrects it when it is next read.
  members("_scaleCoin", _scaleCoin);
  members("_limitedDateTime", _limitedDateTime);
  members("limitedPassTimeCountDown", limitedPassTimeCountDown);
  members("upgradeSquad", upgradeSquad);
  members("upgradeDamage", upgradeDamage);
  members("upgradeHealth", upgradeHealth);
  members("upgradeIncomeValue", upgradeIncomeValue);
  members("upgradeIncome", upgradeIncome);
  members("rewardIncome", rewardIncome);
  members("coin", coin);
  members("totalCoinEarn", totalCoinEarn);
  members("totalCoinSpend", totalCoinSpend);
  members("diamond", diamond);
  members("totalDiamondEarn", totalDiamondEarn);
  members("totalDiamondSpend", totalDiamondSpend);
  members("totalPurchased", totalPurchased);
  UserAnalysic::ListSaved(members);
}

void UserData::Repair() {
  // Progress may be 0 but an upgrade starts at 1: a loaded level of -3 becomes 0, and an upgrade
  // of 0 becomes 1.
  for (int* progress : {&level, &endlessCheckpoint}) *progress = std::clamp(*progress, 0, kHighestLevel);
  for (int* upgrade : {&upgradeSquad, &upgradeDamage, &upgradeHealth, &upgradeIncome})
    *upgrade = std::clamp(*upgrade, 1, kHighestLevel);
  // Neither NaN nor positive infinity is below 0, so the sign test alone would let both through.
  if (!std::isfinite(rewardIncome) || rewardIncome < 0) rewardIncome = 0;
}
