#pragma once

#include "engine/prelude.h"

NAMED_ENUM(RebornType, Continue, Checkpoint);
NAMED_ENUM(RebornBy, Free, Gold, Gem, Ads);

// Every value of balance and pacing. Reading a value that makes no sense repairs it. Switches are 0 or 1.
class GameConfig {
 public:
  // Advert pacing; the times are seconds.
  float timePlayToShowAds = 30;
  float timePlayReduceToShowAds = 15;
  int adRewardNotToInter = 1;
  int adInterNotToReward = 1;
  int adInterViewToReward = 5;
  // Lets a rewarded video pay for an upgrade.
  int canUpdateByAds = 0;

  RebornType rebornType = RebornType::Continue;
  RebornBy rebornBy = RebornBy::Ads;
  // Builds older than this offer an update.
  int suggestUpdateVersion = 0;
  // Wins from one gift to the next.
  int rewardCount = 5;
  int promtRateAtWin = 5;
  // Starts the first stage unasked on the very first run.
  int playAtFirstTime = 1;

  // Opens a card pick ahead of each wave.
  int SelecteSkillAtStart() const { return _selecteSkillAtStart; }
  void SetSelecteSkillAtStart(int value) { _selecteSkillAtStart = value; }

  // Waves from one endless checkpoint to the next.
  int EndlessWaveCheckpoint() const { return _endlessWaveCheckpoint.Get(); }
  void SetEndlessWaveCheckpoint(int value) { _endlessWaveCheckpoint.Offer(value); }

  // Seconds.
  int TimeForBonusStage() const { return _timeForBonusStage.Get(); }
  void SetTimeForBonusStage(int value) { _timeForBonusStage.Offer(value); }

  // The squad's strength, and what an upgrade adds to it.
  int DamageBase() const { return _damageBase.Get(); }
  void SetDamageBase(int value) { _damageBase.Offer(value); }
  int DamagePerLevel() const { return _damagePerLevel.Get(); }
  void SetDamagePerLevel(int value) { _damagePerLevel.Offer(value); }
  int HealthBase() const { return _healthBase.Get(); }
  void SetHealthBase(int value) { _healthBase.Offer(value); }
  int HealthPerLevel() const { return _healthPerLevel.Get(); }
  void SetHealthPerLevel(int value) { _healthPerLevel.Offer(value); }
  int AllyPerLevel() const { return _allyPerLevel.Get(); }
  void SetAllyPerLevel(int value) { _allyPerLevel.Offer(value); }

  // Upgrade prices.
  int CoinUpgradeBase() const { return _coinUpgradeBase.Get(); }
  void SetCoinUpgradeBase(int value) { _coinUpgradeBase.Offer(value); }
  float CoinUpgradeScale() const { return _coinUpgradeScale.Get(); }
  void SetCoinUpgradeScale(float value) { _coinUpgradeScale.Offer(value); }
  int CoinUpgradeMax() const { return _coinUpgradeMax.Get(); }
  void SetCoinUpgradeMax(int value) { _coinUpgradeMax.Offer(value); }

  // How the endless stage grows harder.
  float EndlessTotalScale() const { return _endlessTotalScale.Get(); }
  void SetEndlessTotalScale(float value) { _endlessTotalScale.Offer(value); }
  float EndlessHPScale() const { return _endlessHPScale.Get(); }
  void SetEndlessHPScale(float value) { _endlessHPScale.Offer(value); }
  float EndlessDmgScale() const { return _endlessDmgScale.Get(); }
  void SetEndlessDmgScale(float value) { _endlessDmgScale.Offer(value); }

  // Buffs.
  float DamageAtBuff() const { return _damageAtBuff.Get(); }
  void SetDamageAtBuff(float value) { _damageAtBuff.Offer(value); }
  float AtkSpeedAtBuff() const { return _atkSpeedAtBuff.Get(); }
  void SetAtkSpeedAtBuff(float value) { _atkSpeedAtBuff.Offer(value); }
  int AllyAtBuff() const { return _allyAtBuff.Get(); }
  void SetAllyAtBuff(int value) { _allyAtBuff.Offer(value); }

  // Coins. The rate is the chance that a kill drops some.
  float CoinRatePerKill() const { return _coinRatePerKill.Get(); }
  void SetCoinRatePerKill(float value) { _coinRatePerKill.stored = value; }
  int CoinByAds() const { return _coinByAds.Get(); }
  void SetCoinByAds(int value) { _coinByAds.stored = value; }
  int CoinPerKillNormal() const { return _coinPerKillNormal.Get(); }
  void SetCoinPerKillNormal(int value) { _coinPerKillNormal.stored = value; }
  int CoinScale() const { return _coincale.Get(); }
  void SetCoinScale(int value) { _coincale.stored = value; }
  int CoinScaleByAds() const { return _coinScaleByAds.Get(); }
  void SetCoinScaleByAds(int value) { _coinScaleByAds.stored = value; }

  // Offered to the remote configuration; no rule reads them.
  int MaxLevelDifficult() const { return _maxLevelDifficult.Get(); }
  void SetMaxLevelDifficult(int value) { _maxLevelDifficult.Offer(value); }
  float WinStreakStep() const { return _winStreakStep.Get(); }
  void SetWinStreakStep(float value) { _winStreakStep.Offer(value); }
  float WinStreakScale() const;
  void SetWinStreakScale(float value);
  float LoseStreakStep() const;
  void SetLoseStreakStep(float value);
  float LoseStreakScale() const;
  void SetLoseStreakScale(float value);

  void Describe(engine::Fields& fields);

 private:
  static constexpr float kStreakScale = 0.5f;
  static constexpr float kShortestLoseStreakStep = 5;

  // A number that has to be above 0.
  template <class T>
  struct Positive {
    mutable T stored;
    T fallback = stored;

    T Get() const { return stored > 0 ? stored : stored = fallback; }
    void Offer(T value) {
      if (value > 0) stored = value;
    }
  };

  int _selecteSkillAtStart = 0;
  Positive<int> _endlessWaveCheckpoint{5};
  Positive<int> _timeForBonusStage{.stored = 30, .fallback = 20};
  Positive<int> _damageBase{5};
  Positive<int> _damagePerLevel{5};
  Positive<int> _healthBase{5};
  Positive<int> _healthPerLevel{5};
  Positive<int> _allyPerLevel{5};
  Positive<int> _coinUpgradeBase{100};
  Positive<float> _coinUpgradeScale{0.25f};
  Positive<int> _coinUpgradeMax{100};
  Positive<float> _endlessTotalScale{1.5f};
  Positive<float> _endlessHPScale{1.5f};
  Positive<float> _endlessDmgScale{1.5f};
  Positive<float> _damageAtBuff{2};
  Positive<float> _atkSpeedAtBuff{2};
  Positive<int> _allyAtBuff{2};
  Positive<float> _coinRatePerKill{0.2f};
  Positive<int> _coinByAds{150};
  Positive<int> _coinPerKillNormal{10};
  Positive<int> _coincale{5};
  Positive<int> _coinScaleByAds{3};
  Positive<int> _maxLevelDifficult{20};
  Positive<float> _winStreakStep{5};
  mutable float _winStreakScale = kStreakScale;
  mutable float _loseStreakStep = kShortestLoseStreakStep;
  mutable float _loseStreakScale = kStreakScale;
};

struct ConfigAsset {
  GameConfig gameConfig;

  void Describe(engine::Fields& fields);
};
