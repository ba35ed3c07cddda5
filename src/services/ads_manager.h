#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/prelude.h"
#include "services/ad_types.h"

namespace engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace engine
class AdsBannerArea;
class UIToggle;
struct GameData;

// Takes an advert's type, event, placement and item id.
using AdsDelegate = Delegate<AdType, AdEvent, const std::string&, const std::string&>;

// The one place where the game asks for adverts. It paces them, and hears of everything that they do.
class AdsManager final : public engine::Component {
 public:
  static inline Static<Ref<AdsManager>> instance;
  static inline Static<AdsDelegate> OnStateChanged;
  static inline Static<std::vector<Ref<AdsBannerArea>>> AdsBannerAreaList;

  // Rewards earned since the application started.
  static inline Static<int> VideoRewardedCount;
  // Interstitials shown since one was last replaced by a rewarded video.
  static inline Static<int> AdInterCount;
  // Successes of every type, a banner's load included; the time of the last; the seconds of play since then.
  static inline Static<int> TotalSuccess;
  static inline Static<engine::DateTime> LastTimeShowAd;
  static inline Static<float> TotalTimePlay;

  // The latest status.
  static inline Static<AdType> currentType;
  static inline Static<AdEvent> currentEvent;
  static inline Static<std::string> currentPlacement;
  static inline Static<std::string> currentItem;

  // Answers `NotTimeToShow` unless one is due.
  static void ShowInterstitial(AdCallback onSuccess, const std::string& placementName, const std::string& itemId);
  // Answers `Success` when the reward is earned, and `Show` when the video is closed before that.
  static void ShowVideoReward(AdCallback onSuccess, const std::string& placementName, const std::string& itemId);

  // The standard notice for a request's answer, and for the wait before it.
  static void ShowNotice(AdEvent onSuccess);
  static void ShowNoticeOnLoading();
  static void ShowConnectionError();

  static bool IsConnected();
  static bool IsRemoveAds();
  static bool IsTimeToShowAds();
  static bool InterstitialIsReady();
  static bool VideoRewaredIsReady();
  static bool IsAdvertUnderWay();
  // Time stands until it closes, and then runs at its normal speed.
  static bool IsAdvertShowing();

  // Whether one kind may stand in for the other when that is not ready.
  static bool AutoRewardToInter();
  static bool AutoInterToReward();
  // So many interstitials are followed by a rewarded video.
  static int AutoInterViewReward();
  // The debug panel forces those stand-ins.
  static bool TestAutoSwitch();

  static bool UseBanner() { return instance && instance->useBanner; }
  static AdMobile AdNetwork() { return instance->adNetWork; }
  static bool IsDebugMode();

  static void Init();
  // Takes every report of the network adapter.
  static void SetStatus(AdType adType, AdEvent adEvent, std::string placementName = "", std::string itemId = "");
  static void LogAttribution(AdType adType, AdEvent adEvent, const std::string& placementName);

  // Makes the banner areas leave room for the banner, or take it back once adverts are removed.
  static void SetArea();
  void UpdateArea();
  static void DestroyBanner();

  void TestInterstitial();
  void TestVideoReward();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  static bool IsVideoDueInstead();
  static void CountSuccess(AdType adType);
  void OnDataLoaded(GameData& gameData);
  void LayOutAreas();

  AdMobile adNetWork = AdMobile::NETWORK_A;
  // When false, the network starts once the record has loaded.
  bool initAtStart = true;
  bool useBanner = true;
  // In canvas units, measured against the height of `parrentTransform`.
  float bannerHeight = 68;
  BannerPos bannerPos = BannerPos::BOTTOM;
  Ref<engine::RectTransform> parrentTransform;

  // The debug panel's controls; each is optional.
  Ref<engine::Button> interstitialButton;
  Ref<engine::Button> videoRewarded;
  Ref<engine::Toggle> testAutoSwitch;
  Ref<UIToggle> isRemoveAds;

  // The height that the areas were last laid out for.
  float laidOutHeight = 0;
};
