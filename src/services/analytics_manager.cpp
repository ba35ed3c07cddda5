/*
 * Turns game states, wave starts, shop purchases and advert results into named analytics events,
 * and offers static calls for logging others. OnCreate hooks up the handlers, which build a name
 * with its parameters and end in LogEvent; that tidies the name and hands the event to the
 * EventSink client, then to CloudHelper. Two values carry over between handlers: the wave index,
 * stored when a wave starts and read on `WaveInit`, and the id of the played stage, stored on
 * `Play` and read when the result shows.
 */
#include "services/analytics_manager.h"

#include "battle/event_id.h"
#include "battle/messages.h"
#include "data/data_manager.h"
#include "engine/core/text.h"
#include "engine/online/analytics_clients.h"
#include "engine/online/online.h"
#include "quillkit/event_dispatcher.h"
#include "services/ads_manager.h"
#include "services/cloud_helper.h"
#include "services/event_names.h"

using namespace engine;

namespace {

std::string OrUnknown(const std::string& text) { return text.empty() ? "Unknow" : text; }

// Empty parts are filled in first, so the text keeps both halves: "shop" without an item gives
// "shop_Unknow".
std::string SourceOf(const std::string& placementName, const std::string& itemId) {
  return OrUnknown(placementName) + "_" + OrUnknown(itemId);
}

// Empty without a current stage.
std::string StageId() {
  const Asset<StageData> stage = DataManager::CurrentStage();
  return stage ? stage->id : "";
}

// One call sends one event at most: the type picks the gold or the gem name, and both carry the
// same source and amount.
void LogMoney(const char* goldEvent, const char* gemEvent, MoneyType moneyType, const std::string& source, int amount) {
  const OnlineValues values{{"source", source}, {"amount", amount}};
  if (moneyType == MoneyType::Gold) AnalyticsManager::LogEvent(goldEvent, values);
  if (moneyType == MoneyType::Gem) AnalyticsManager::LogEvent(gemEvent, values);
}

}  // namespace

// Inside the class the name `UserData` finds this method, so member bodies have to write
// `::UserData` for the type.
UserData* AnalyticsManager::UserData() { return DataManager::UserData(); }
Asset<StageData> AnalyticsManager::CurrentStage() { return DataManager::CurrentStage(); }
Asset<SkinData> AnalyticsManager::CurrentSkin() { return DataManager::CurrentSkin(); }
Asset<WeaponData> AnalyticsManager::CurrentWeapon() { return DataManager::CurrentWeapon(); }

void AnalyticsManager::LogEvent(const std::string& eventName, const OnlineValues& eventData) {
  if (!EventNames::Require(eventName)) return;
  const std::string name = ToLower(EventNames::SnakeCase(EventNames::Cut(eventName)));
  // CloudHelper has conditions of its own and drops the event in debug mode or while its
  // dependencies are unavailable. This client gets it in those cases too.
  Online::Get<EventSink>().Send(name, eventData);
  CloudHelper::LogEvent(name, eventData);
}

// The stage travels as a parameter, so all stages share one event name, unlike "win_" plus the id.
void AnalyticsManager::LogLevel(const std::string& eventName, const std::string& stageId) {
  LogEvent(eventName, {{"lèvel", stageId}});
}

// Here `stage` is a number counted from 1, so the stage at index 0 reports "1". LogAdSuccess sends
// the stage's id under the same key.
void AnalyticsManager::LogAds(AdType adType, AdEvent adEvent, const std::string& placementName,
                              const std::string& itemId) {
  const Asset<StageData> stage = CurrentStage();
  LogEvent(NameOf(adType) + "_" + NameOf(adEvent),
           {{"source", SourceOf(placementName, itemId)},
            {"placementName", OrUnknown(placementName)},
            {"itemId", OrUnknown(itemId)},
            {"stage", OrUnknown(stage ? std::to_string(stage->index + 1) : "")}});
}

void AnalyticsManager::LogEarnMoney(MoneyType moneyType, const std::string& placementName, const std::string& itemId,
                                    int value) {
  LogMoney("earn_gold", "earn_gem", moneyType, SourceOf(placementName, itemId), value);
}

void AnalyticsManager::LogSpendMoney(MoneyType moneyType, const std::string& placementName, const std::string& itemId,
                                     int value) {
  LogMoney("spend_gold", "spend_gme", moneyType, SourceOf(placementName, itemId), value);
}

void AnalyticsManager::OnCreate() {
  instance = this;
  AdsManager::OnStateChanged.Add(this, &AnalyticsManager::OnAdStateChanged);
  GameStateManager::OnStateChanged.Add(this, &AnalyticsManager::OnGameStateChanged);
  RegisterListener(EventID::OnUISkinBuy, {this, &AnalyticsManager::OnUISkinBuyHandle});
  RegisterListener(EventID::OnUIWeaponBuy, {this, &AnalyticsManager::OnUIWeaponBuyHandle});
  // The interface answers a wave's start with `WaveInit`, so it has to come after this manager in the scene.
  RegisterListener(EventID::OnWaveStart, {this, &AnalyticsManager::OnWaveStartHandle});
}

void AnalyticsManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
  // Kept for the result: if "s3" was played and the current stage is already "s4" when `Complete`
  // arrives, the event is still "win_s3".
  if (current == GameState::Play) playedStageId = StageId();
  const bool isResult = current == GameState::GameOver || current == GameState::Complete;
  const std::string id = isResult && !playedStageId.empty() ? playedStageId : StageId();
  // Without an id nothing goes out, not even the "stage_" event at the end.
  if (id.empty()) return;
  switch (current) {
    case GameState::Init:
      LogEvent("init_" + id);
      break;
    case GameState::Play:
      LogPlay(id);
      break;
    case GameState::Restart:
      LogEvent("restart_" + id);
      break;
    case GameState::WaveInit:
      // OnWaveStartHandle has to have stored the index by now. Index 0 is sent as wave 1.
      LogEvent("Endless", {{"wave", waveIndex + 1}});
      break;
    case GameState::GameOver:
      LogEvent("lose_" + id);
      AdOneLogLose(id);
      break;
    case GameState::Complete:
      LogEvent("win_" + id);
      AdOneLogWin(id);
      break;
    default:
      break;
  }
  // States without a case above get this event too. A win therefore sends "win_" with the id,
  // "win_level" and this one.
  LogEvent("stage_" + NameOf(current));
}

// A skin or weapon that has not loaded, or has no id, is left out, so a run's start sends two to
// four events from here.
void AnalyticsManager::LogPlay(const std::string& stageId) {
  const Asset<SkinData> skin = CurrentSkin();
  const Asset<WeaponData> weapon = CurrentWeapon();
  if (skin && !skin->id.empty()) LogEvent("using_skin_" + skin->id);
  if (weapon && !weapon->id.empty()) LogEvent("using_weapon_" + weapon->id);
  LogEvent("start_" + stageId);
  AdOneLogPlay(stageId);
}

void AnalyticsManager::OnAdStateChanged(AdType adType, AdEvent adEvent, const std::string& placementName,
                                        const std::string& itemId) {
  ::UserData* user = UserData();
  // Without user data there is no total to raise, and the advert is not logged either.
  if (!user) return;
  if (adEvent == AdEvent::Success) {
    switch (adType) {
      case AdType::Interstitial:
        // The total stays at its highest value instead of overflowing.
        user->SetTotalAdInterstitial(SaturatingAdd(user->TotalAdInterstitial(), 1));
        LogAdSuccess(placementName, itemId);
        AdOneLogShowInter();
        break;
      case AdType::VideoReward:
        user->SetTotalAdRewarded(SaturatingAdd(user->TotalAdRewarded(), 1));
        LogAdSuccess(placementName, itemId);
        AdOneLogShowReward();
        break;
      // A banner raises its total but sends no "ad_success"; LogAds below still reports it.
      case AdType::Banner:
        user->SetTotalAdBanner(SaturatingAdd(user->TotalAdBanner(), 1));
        break;
    }
  }
  LogAds(adType, adEvent, placementName, itemId);
}

void AnalyticsManager::LogAdSuccess(const std::string& placementName, const std::string& itemId) {
  LogEvent("ad_success", {{"source", placementName + "_" + itemId},
                          {"placementName", placementName},
                          {"itemId", itemId},
                          {"stage", StageId()}});
}

void AnalyticsManager::OnWaveStartHandle(const WaveInfo& waveInfo) { waveIndex = waveInfo.index; }
void AnalyticsManager::OnUISkinBuyHandle(const SkinData& skin) { LogPurchase("buy_skin_" + skin.id); }
void AnalyticsManager::OnUIWeaponBuyHandle(const WeaponData& weapon) { LogPurchase("buy_weapon_" + weapon.id); }

void AnalyticsManager::LogPurchase(const std::string& eventName) {
  const ::UserData* user = UserData();
  // `index` carries the player's total of wins, or 0 without user data.
  LogEvent(eventName, {{"stage_id", StageId()}, {"index", user ? user->TotalWin() : 0}});
}
