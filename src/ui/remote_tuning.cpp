/*
 * Lets remote values override the shared game configuration. The current values are offered as
 * defaults first, then a status check and a fetch run one after the other, and the fetch's
 * callback writes the values that pass back into the same configuration and logs the outcome.
 */
#include "ui/remote_tuning.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "match/debug_mode.h"
#include "services/analytics_manager.h"
#include "services/cloud_helper.h"

using namespace engine;

namespace {

constexpr float kTimeLimit = 5;
constexpr int kCacheHours = 12;

OnlineValues DefaultsOf(const GameConfig& config) {
  return {{"timePlayToShowAds", config.timePlayToShowAds},
          {"timePlayReduceToShowAds", config.timePlayReduceToShowAds},
          {"suggestUpdateVersion", config.suggestUpdateVersion},
          {"maxLevelDifficult", config.MaxLevelDifficult()},
          {"winStreakStep", config.WinStreakStep()},
          {"winStreakScale", config.WinStreakScale()},
          {"loseStreakStep", config.LoseStreakStep()},
          {"loseStreakScale", config.LoseStreakScale()},
          {"adInterNotToReward", config.adInterNotToReward},
          {"adRewardNotToInter", config.adRewardNotToInter},
          {"adInterViewToReward", config.adInterViewToReward}};
}

// `T` is deduced from both arguments, so a getter whose type differs from the field's does not
// compile. A field whose value is absent keeps what it held.
template <class T>
void TakeIfPresent(T& field, T value) {
  if (value != CloudHelper::kAbsent) field = value;
}

void CopyRemoteValues(GameConfig& config) {
  const auto readInt = CloudHelper::RemoteGetValueInt;
  const auto readFloat = CloudHelper::RemoteGetValueFloat;
  TakeIfPresent(config.timePlayToShowAds, readFloat("timePlayToShowAds"));
  TakeIfPresent(config.timePlayReduceToShowAds, readFloat("timePlayReduceToShowAds"));
  TakeIfPresent(config.suggestUpdateVersion, readInt("suggestUpdateVersion"));
  // The server knows this one by another name than its default.
  TakeIfPresent(config.adInterNotToReward, readInt("autoInterToReward"));
  TakeIfPresent(config.adRewardNotToInter, readInt("adRewardNotToInter"));
  TakeIfPresent(config.adInterViewToReward, readInt("adInterViewToReward"));
  // These setters refuse what is out of range, and with it the mark of an absent value.
  config.SetMaxLevelDifficult(readInt("maxLevelDifficult"));
  config.SetWinStreakStep(readFloat("winStreakStep"));
  config.SetWinStreakScale(readFloat("winStreakScale"));
  config.SetLoseStreakStep(readFloat("loseStreakStep"));
  config.SetLoseStreakScale(readFloat("loseStreakScale"));
}

void OnFetched(CloudStatus status) {
  // Any other status leaves the configuration as it was, and so does a completed fetch without
  // user data. The report below is sent in each case.
  if (status == CloudStatus::Completed && DataManager::UserData()) CopyRemoteValues(DataManager::GameConfig());
  const std::string report = fmt::format("DoFetchRemoteData_{}", NameOf(status));
  AnalyticsManager::LogEvent(report);
  Log::Info(report);
  DebugMode::Log(ToJson(DataManager::GameConfig()));
}

}  // namespace

Routine FetchRemoteTuning() {
  // Set before the first wait. On a second run these defaults include what an earlier fetch copied
  // into the configuration.
  CloudHelper::defaultRemoteConfig = DefaultsOf(DataManager::GameConfig());
  const CloudCallback ignoreStatus;
  const CloudCallback onFetched = OnFetched;
  // The callback is empty and the result is not looked at, so the fetch is tried whatever the
  // check finds. Each call gets the full `kTimeLimit`, not a share of it.
  co_await CloudHelper::DoCheckStatus(ignoreStatus, true, kTimeLimit);
  co_await CloudHelper::DoFetchRemoteData(onFetched, kCacheHours, kTimeLimit);
}
