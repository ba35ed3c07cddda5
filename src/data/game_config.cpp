/*
 * Implements the three streak values that `Positive` cannot hold, and lists the whole balance for
 * content. Two of them may be 0 and the third has a floor of 5, so each getter checks its own
 * bound. `Describe` exposes the stored numbers directly and bypasses the setters, so a bad number
 * that arrives that way stays until a getter reads it and replaces it.
 */
#include "data/game_config.h"

#include "engine/content/fields.h"

namespace {

// Writes the fallback back into the member, which is mutable so that a const getter can repair it.
// NaN fails the comparison and is replaced too. For a scale, 0 stays 0 and -1 becomes 0.5.
float AtLeast(float& stored, float least, float fallback) { return stored >= least ? stored : stored = fallback; }

// A negative value or NaN is ignored and the earlier value stays.
void SetUnlessNegative(float& stored, float value) {
  if (value >= 0) stored = value;
}

}  // namespace

float GameConfig::WinStreakScale() const { return AtLeast(_winStreakScale, 0, kStreakScale); }
void GameConfig::SetWinStreakScale(float value) { SetUnlessNegative(_winStreakScale, value); }

float GameConfig::LoseStreakStep() const {
  // The bound is also the fallback: a step set to 3 is stored, and the next read turns it into 5.
  return AtLeast(_loseStreakStep, kShortestLoseStreakStep, kShortestLoseStreakStep);
}
void GameConfig::SetLoseStreakStep(float value) { SetUnlessNegative(_loseStreakStep, value); }

float GameConfig::LoseStreakScale() const { return AtLeast(_loseStreakScale, 0, kStreakScale); }
void GameConfig::SetLoseStreakScale(float value) { SetUnlessNegative(_loseStreakScale, value); }

void GameConfig::Describe(engine::Fields& fields) {
  fields("timePlayToShowAds", timePlayToShowAds);
  fields("timePlayReduceToShowAds", timePlayReduceToShowAds);
  fields("rebornType", rebornType);
  fields("rebornBy", rebornBy);
  fields("suggestUpdateVersion", suggestUpdateVersion);
  fields("rewardCount", rewardCount);
  fields("adRewardNotToInter", adRewardNotToInter);
  fields("adInterNotToReward", adInterNotToReward);
  fields("adInterViewToReward", adInterViewToReward);
  fields("promtRateAtWin", promtRateAtWin);
  fields("playAtFirstTime", playAtFirstTime);
  fields("_selecteSkillAtStart", _selecteSkillAtStart);
  fields("_endlessWaveCheckpoint", _endlessWaveCheckpoint.stored);
  // The fallback is not listed, so it stays as built: a stored 0 reads as 20 here, not as the
  // initial 30.
  fields("_timeForBonusStage", _timeForBonusStage.stored);
  fields("_damageBase", _damageBase.stored);
  fields("_damagePerLevel", _damagePerLevel.stored);
  fields("_healthBase", _healthBase.stored);
  fields("_healthPerLevel", _healthPerLevel.stored);
  fields("_allyPerLevel", _allyPerLevel.stored);
  fields("_coinUpgradeBase", _coinUpgradeBase.stored);
  fields("_coinUpgradeScale", _coinUpgradeScale.stored);
  fields("_coinUpgradeMax", _coinUpgradeMax.stored);
  fields("_endlessTotalScale", _endlessTotalScale.stored);
  fields("_endlessHPScale", _endlessHPScale.stored);
  fields("_endlessDmgScale", _endlessDmgScale.stored);
  fields("_damageAtBuff", _damageAtBuff.stored);
  fields("_atkSpeedAtBuff", _atkSpeedAtBuff.stored);
  fields("_allyAtBuff", _allyAtBuff.stored);
  fields("_coinRatePerKill", _coinRatePerKill.stored);
  fields("_coinByAds", _coinByAds.stored);
  fields("_coinPerKillNormal", _coinPerKillNormal.stored);
  fields("_coincale", _coincale.stored);
  fields("_coinScaleByAds", _coinScaleByAds.stored);
  fields("_maxLevelDifficult", _maxLevelDifficult.stored);
  fields("_winStreakStep", _winStreakStep.stored);
  fields("_winStreakScale", _winStreakScale);
  fields("_loseStreakStep", _loseStreakStep);
  fields("_loseStreakScale", _loseStreakScale);
  fields("canUpdateByAds", canUpdateByAds);
}

void ConfigAsset::Describe(engine::Fields& fields) { fields("gameConfig", gameConfig); }
