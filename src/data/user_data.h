#pragma once

#include "data/user_analysic.h"
#include "engine/core/date_time.h"
#include "engine/prelude.h"

// The size of a change, never negative, and the new balance.
using MoneyChangedDelegate = Delegate<int, int>;

// The player's progress and purse.
class UserData : public UserAnalysic {
 public:
  // No loaded level or checkpoint lies above this, which leaves room to multiply one by a tuning value.
  static constexpr int kHighestLevel = 1'000'000;

  static inline Static<MoneyChangedDelegate> OnCoinChanged;
  static inline Static<MoneyChangedDelegate> OnDiamondChanged;

  // Stages won so far.
  int level = 0;
  // The wave that an endless run starts from.
  int endlessCheckpoint = 0;
  int totalCoinEarn = 0;
  int totalCoinSpend = 0;
  int totalDiamondEarn = 0;
  int totalDiamondSpend = 0;

  // Carried from save to save; no rule reads them.
  int live = 15;
  int liveCountDown = 0;
  float latencyUser = 0;
  int rewardStep = 0;
  int rewardCount = 0;
  double limitedPassTimeCountDown = 0;

  // Change the balance through `CoinManager`, so that the display follows.
  int TotalCoin() const { return coin; }
  void SetTotalCoin(int value);
  int TotalDiamond() const { return diamond; }
  void SetTotalDiamond(int value);

  // The upgrades ignore values of 0 or less.
  int UpgradeSquad() const { return upgradeSquad; }
  void SetUpgradeSquad(int value);
  int UpgradeDamage() const { return upgradeDamage; }
  void SetUpgradeDamage(int value);
  int UpgradeHealth() const { return upgradeHealth; }
  void SetUpgradeHealth(int value);
  int UpgradeIncome() const { return upgradeIncome; }
  void SetUpgradeIncome(int value);
  // Idle income for each level.
  int UpgradeIncomeValue();
  void SetUpgradeIncomeValue(int value);
  // Idle income waiting to be claimed.
  float RewardIncome() const { return rewardIncome; }
  void SetRewardIncome(float value);

  // When the record was last saved, and when it was made.
  engine::DateTime LastTimeUpdate() const;
  void SetLastTimeUpdate(engine::DateTime time) { lastTimeUpdate = time.ToString(); }
  engine::DateTime FistTimeOpen() const;
  void SetFistTimeOpen(engine::DateTime time) { fistTimeOpen = time.ToString(); }

  bool IsRemovedAds() const { return _isRemovedAds; }
  void SetIsRemovedAds(bool value);
  // The end of a spell without adverts, in the ticks of `DateTimeConverter::ToTicks`.
  std::int64_t LimitedDateTime();
  void SetLimitedDateTime(std::int64_t ticks);

  // From 1 up to, but not including, 2.
  float ScaleCoin();
  void SetScaleCoin(float value) { _scaleCoin = value; }

  void ListSaved(SavedMembers& members);
  // Brings loaded numbers that no play could have produced back to where the rules can work with them.
  void Repair();

 private:
  static constexpr int kFirstIncomeValue = 100;

  std::string lastTimeUpdate = "01/01/1999 00:00:00";
  std::string fistTimeOpen = engine::DateTime::Now().ToString();
  bool _isRemovedAds = false;
  float _scaleCoin = 1;
  std::int64_t _limitedDateTime = 0;
  int upgradeSquad = 1;
  int upgradeDamage = 1;
  int upgradeHealth = 1;
  int upgradeIncomeValue = kFirstIncomeValue;
  int upgradeIncome = 1;
  float rewardIncome = 0;
  int coin = 0;
  int diamond = 0;
  int totalPurchased = 0;
};
