#pragma once

#include <string>

#include "services/ads_base.h"

// The adapter of the mediation network. Only `AdsManager` calls it.
class AdNetworkHelper final : public AdsBase {
 public:
  static inline Static<Ref<AdNetworkHelper>> instance;

  // Starts the network and loads the first adverts. Once it has, it does nothing.
  static void Init(bool isDebug);

  // Each waits up to `waitAvaibale` seconds of real time for its advert, and may then show the other kind instead.
  static void ShowRewarded(AdCallback onSuccess, const std::string& placementName, const std::string& itemId,
                           float waitAvaibale);
  static void ShowInterstitial(AdCallback onSuccess, const std::string& placementName, const std::string& itemId,
                               float waitAvaibale);
  static bool InterIsReady() { return instance && instance->inter.isReady; }
  static bool RewardIsReady() { return instance && instance->reward.isReady; }
  // From the request for a full-screen advert until it has closed or failed.
  static bool IsUnderWay() { return IsShowing() || (instance && instance->isWaiting); }
  static bool IsShowing() { return instance && (instance->inter.isPausingGame || instance->reward.isPausingGame); }

  static void DestroyBaner();

  void OnCreate() override;

 private:
  static bool RequireInstance();
  Slot& SlotOf(AdType type) { return type == AdType::VideoReward ? reward : inter; }
  void StartClient(bool isDebug);

  engine::Routine DoShow(AdType type, Request request, float waitAvaibale);
  void ShowDoNotWait(Slot& slot, Request request);
  void Show(Slot& slot, Request request);

  void InitSlot(Slot& slot) override;
  void Load(Slot& slot) override;
  void OnReady(Slot& slot) override;

  void InitBanner() override;
  void LoadBanner() override;
  void OnBannerAdLoadedEvent();
  void OnBannerLoadFailed(const std::string& error);

  bool isInit = false;
  // For the advert of a request to be ready.
  bool isWaiting = false;
  bool bannerIsLoaded = false;
  // Never reset: the banner has its retries once in a run of the application.
  int bannerCountTry = 0;
};
