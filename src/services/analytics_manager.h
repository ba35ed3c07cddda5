#pragma once

#include <string>

#include "engine/online/online_value.h"
#include "engine/prelude.h"
#include "quillkit/game_state_manager.h"
#include "services/ad_types.h"

class UserData;
struct SkinData;
struct StageData;
struct WaveInfo;
struct WeaponData;

NAMED_ENUM(MoneyType, Gold, Gem);

// The front door for analytics events. It also turns game states, purchases and adverts into events of its own.
class AnalyticsManager final : public engine::Component {
 public:
  static inline Static<Ref<AnalyticsManager>> instance;

  // What the events are about. Each is null until the record has loaded.
  static ::UserData* UserData();
  static Asset<StageData> CurrentStage();
  static Asset<SkinData> CurrentSkin();
  static Asset<WeaponData> CurrentWeapon();
  static std::string TAG() { return instance ? "[" + instance->TypeName() + "] " : ""; }

  // Sends the name cut to 32 characters and in snake case. It needs no instance.
  static void LogEvent(const std::string& eventName, const engine::OnlineValues& eventData = {});

  static void AdOneLogOpen() { LogEvent("open_app"); }
  static void AdOneLogCallInter() { LogEvent("inter_attempt"); }
  static void AdOneLogCallReward() { LogEvent("reward_attempt"); }
  static void AdOneLogShowInter() { LogEvent("af_inters"); }
  static void AdOneLogShowReward() { LogEvent("af_reward"); }
  static void AdOneLogPlay(const std::string& stageId) { LogLevel("play_level", stageId); }
  static void AdOneLogWin(const std::string& stageId) { LogLevel("win_level", stageId); }
  static void AdOneLogLose(const std::string& stageId) { LogLevel("lose_level", stageId); }

  static void LogAds(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemId);
  static void LogEarnMoney(MoneyType moneyType, const std::string& placementName, const std::string& itemId, int value);
  static void LogSpendMoney(MoneyType moneyType, const std::string& placementName, const std::string& itemId,
                            int value);

  void OnCreate() override;

 private:
  static void LogLevel(const std::string& eventName, const std::string& stageId);
  static void LogPlay(const std::string& stageId);
  static void LogPurchase(const std::string& eventName);
  static void LogAdSuccess(const std::string& placementName, const std::string& itemId);

  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  void OnAdStateChanged(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemId);
  void OnWaveStartHandle(const WaveInfo& waveInfo);
  void OnUISkinBuyHandle(const SkinData& skin);
  void OnUIWeaponBuyHandle(const WeaponData& weapon);

  // Of the wave that started last.
  int waveIndex = 0;
  // The stage of the run, which the game has moved on from by the time that its result shows.
  std::string playedStageId;
};
