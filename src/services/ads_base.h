#pragma once

#include <string>

#include "engine/prelude.h"
#include "services/ad_types.h"

// What the adapter of any advertising network needs: the request in progress, the game's pause behind an advert,
// and the retries. It turns the network's reports into statuses for `AdsManager` and answers for the requester.
class AdsBase : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 protected:
  struct Request {
    AdCallback callback = {};
    std::string placementName = "Default";
    std::string itemId = "Default";
  };

  // Where one kind of full-screen advert stands.
  struct Slot {
    AdType type;
    // How the log calls it.
    const char* name;
    std::string unitId = {};
    // As last learned from the network.
    bool isReady = false;
    // Load retries allowed, and made so far.
    int countMax = 3;
    int countTry = 0;
    // The latest one; its callback is empty once answered.
    Request request = {};
    // `Show`, then `Success`, and `Load` once closed.
    AdEvent event = AdEvent::NotAvailable;
    bool isPausingGame = false;
  };

  static constexpr float kRetrySeconds = 3;

  // Prefix of the log lines.
  static inline Static<std::string> TAG{"[ADS] "};

  // Subscribes to the network's reports and loads.
  virtual void InitSlot(Slot& slot) = 0;
  virtual void Load(Slot& slot) = 0;
  virtual void OnReady(Slot& slot) = 0;
  virtual void InitBanner() = 0;
  virtual void LoadBanner() = 0;

  // Comes before the network is asked to show; pauses the game.
  void BeginShow(Slot& slot, Request request);
  // The reward is earned, or the interstitial has appeared.
  virtual void OnShowSuscess(Slot& slot);
  virtual void OnClick(Slot& slot);
  virtual void OnClose(Slot& slot);
  // Retries a few times.
  virtual void OnLoadFailed(Slot& slot, const std::string& error);
  // For a network whose failures to show call for no retry.
  virtual void OnShowFailed(Slot& slot);

  std::string AppKeyId = "UnSupport";
  Slot inter{AdType::Interstitial, "Inter"};
  Slot reward{AdType::VideoReward, "Reward"};
  int bannerCountMax = 3;

 private:
  static void PauseApp(bool pause);
  static void Report(const Slot& slot, AdEvent event);
  static void Answer(Slot& slot, AdEvent result);
  static void LogStep(const Slot& slot, const char* step);
  void ResumeGame(Slot& slot);
  void Fail(Slot& slot);
  void HandleSuccess(Slot& slot);
  void HandleClose(Slot& slot);

  std::string sdkKey;
  std::string appIdANDROID, interIdANDROID, rewardIdANDROID;
  std::string appIdIPHONE, interIdIPHONE, rewardIdIPHONE;
};
