/*
 * Paces, routes and records the game's adverts. A request passes the manager check and then the
 * timing or connection checks before AdNetworkHelper gets it; the adapter's reports come back
 * through SetStatus, which updates the static counters and tells the listeners of OnStateChanged.
 * Those counters decide in turn when the next interstitial is due and whether a video replaces it.
 * The component also lays out the banner areas, again when the record loads or the parent's height
 * changes. OnCreate must have set instance before requests are accepted, and interstitials also
 * need the loaded user data.
 */
#include "services/ads_manager.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/online/advert_client.h"
#include "engine/online/analytics_clients.h"
#include "engine/online/online.h"
#include "engine/platform/device.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"
#include "match/debug_mode.h"
#include "quillkit/date_time_converter.h"
#include "quillkit/game_state_manager.h"
#include "services/ad_network_helper.h"
#include "services/ads_banner_area.h"
#include "services/analytics_manager.h"
#include "ui/game_ui_manager.h"
#include "ui/notices/popup_mes.h"
#include "ui/notices/ui_toast.h"
#include "ui/widgets/ui_toggle.h"

using namespace engine;

namespace {

// Seconds that a request waits for its advert to load.
constexpr float kInterstitialWait = 1;
constexpr float kRewardedWait = 3;
constexpr float kLoadingNoticeSeconds = 3;

// The gap between interstitials grows with each success up to this many.
constexpr int kMostGapSteps = 2;
// A video replaces an interstitial no oftener than after so many, and only for players who have earned few rewards.
constexpr int kFewestInterstitialsPerVideo = 4;
constexpr int kFewRewards = 4;

const GameConfig* Tuning() { return DataManager::instance ? &DataManager::GameConfig() : nullptr; }

bool RequireInstance(const AdCallback& callback = {}) {
  if (AdsManager::instance) return true;
  Log::Error("[AdsManager] NULL");
  CallIfSet(callback, AdEvent::NotAvailable);
  return false;
}

// Call it after RequireInstance has passed, because AdNetwork reads through instance without
// checking it.
bool RequireAdapter() {
  if (AdsManager::AdNetwork() == AdMobile::MEDIATION) return true;
  Log::Error("[AdsManager] {} is not implemented", NameOf(AdsManager::AdNetwork()));
  return false;
}

bool IsReady(bool adapterHasOne) {
  if (GameUIManager::IsHideObjectInGame()) return true;
  return AdsManager::instance && AdsManager::AdNetwork() == AdMobile::MEDIATION && adapterHasOne;
}

// A notice that fails must not keep a player from a reward.
void TryNotice(const Action& notice) {
  try {
    notice();
  } catch (const std::exception& error) {
    Log::Error("[AdsManager] Notice: {}", error.what());
  }
}

// Makes an interstitial due, and gives the callback that logs a test's answer.
AdCallback BeginTest(const char* label) {
  AdsManager::LastTimeShowAd = DateTime(1999, 1, 1);
  AdsManager::TotalTimePlay = 9999;
  return [label](AdEvent result) { Log::Info(label + NameOf(result)); };
}

}  // namespace

void AdsManager::ShowInterstitial(AdCallback onSuccess, const std::string& placementName, const std::string& itemId) {
  if (!RequireInstance(onSuccess)) return;
  if (!IsTimeToShowAds()) return CallIfSet(onSuccess, AdEvent::NotTimeToShow);
  AnalyticsManager::AdOneLogCallInter();
  if (!RequireAdapter()) return;

  if (IsVideoDueInstead()) {
    Log::Info("AutoInterViewReward: {}/{} VideoRewaredIsReady {}", AdInterCount.Get(), AutoInterViewReward(),
              VideoRewaredIsReady());
    AdNetworkHelper::ShowRewarded(std::move(onSuccess), placementName, itemId, kRewardedWait);
    AdInterCount = 0;
  } else {
    AdNetworkHelper::ShowInterstitial(std::move(onSuccess), placementName, itemId, kInterstitialWait);
  }
}

bool AdsManager::IsVideoDueInstead() {
  // With an interval of 5, five counted interstitials make the next request a video, provided one
  // is ready and fewer than 4 rewards were earned. An interval below 4, including the 0 given
  // without tuning, turns the exchange off.
  const int interval = AutoInterViewReward();
  return interval >= kFewestInterstitialsPerVideo && AdInterCount >= interval && VideoRewaredIsReady() &&
         VideoRewardedCount < kFewRewards;
}

void AdsManager::ShowVideoReward(AdCallback onSuccess, const std::string& placementName, const std::string& itemId) {
  if (!RequireInstance(onSuccess)) return;
  if (!IsConnected()) {
    ShowConnectionError();
    SetStatus(AdType::VideoReward, AdEvent::NotInternet, placementName, itemId);
    return CallIfSet(onSuccess, AdEvent::NotInternet);
  }
  // This mode grants the reward without an advert and without SetStatus, so the counters and the
  // interstitial gap stay as they were. The connection check above still applies to it.
  if (GameUIManager::IsHideObjectInGame()) {
    if (placementName.empty()) Log::Warning("placementName IsNullOrEmpty");
    return CallIfSet(onSuccess, AdEvent::Success);
  }
  AnalyticsManager::AdOneLogCallReward();
  if (RequireAdapter()) AdNetworkHelper::ShowRewarded(std::move(onSuccess), placementName, itemId, kRewardedWait);
}

void AdsManager::ShowNotice(AdEvent onSuccess) {
  TryNotice([onSuccess] {
    switch (onSuccess) {
      case AdEvent::Success:
        return UIToast::ShowNotice("Thanks for watching!");
      case AdEvent::NotInternet:
        return UIToast::ShowNotice("Please check your internet connection...!");
      case AdEvent::NotAvailable:
        return UIToast::ShowNotice("Video Reward not ready, please try again...!");
      case AdEvent::Fail:
        return UIToast::ShowNotice("Something wrong, please try again...!");
      default:
        return UIToast::Hide();
    }
  });
}

void AdsManager::ShowNoticeOnLoading() {
  TryNotice([] { UIToast::ShowLoading("Time to show ads... please wait!", kLoadingNoticeSeconds); });
}

void AdsManager::ShowConnectionError() {
  PopupMes::Show("Connection Error",
                 "Failed to connect to server. Please check your internet connection and try again!", "Okie", {},
                 "Cancel");
}

bool AdsManager::IsConnected() { return Device::IsOnline(); }

bool AdsManager::IsRemoveAds() {
  if (GameUIManager::IsHideObjectInGame()) return true;
  UserData* user = DataManager::UserData();
  if (!instance || !user) return false;
  // The debug switch removes adverts for good: turning it off does not bring them back.
  if (!user->IsRemovedAds() && instance->isRemoveAds && instance->isRemoveAds->IsOn()) user->SetIsRemovedAds(true);
  // Either the permanent flag or a limit still ahead of the clock is enough. A timed removal ends
  // by itself, since the limit is compared afresh at each call.
  return user->IsRemovedAds() || DateTimeConverter::ToTicks(DateTime::Now()) < user->LimitedDateTime();
}

bool AdsManager::IsTimeToShowAds() {
  UserData* user = DataManager::UserData();
  const GameConfig* tuning = Tuning();
  if (!user || !tuning) return false;
  if (IsRemoveAds()) {
    Log::Info("limitedDateTime: {} isRemovedAds: {}", user->LimitedDateTime(), user->IsRemovedAds());
    return false;
  }

  // Counts successes of every type, capped at 2. With timePlayToShowAds 60 and
  // timePlayReduceToShowAds 30, the gap is 60 at first, 90 after one success and 120 from the
  // second on.
  const int steps = std::min<int>(TotalSuccess, kMostGapSteps);
  const double gap = tuning->timePlayToShowAds + static_cast<double>(tuning->timePlayReduceToShowAds) * steps;
  // Measured by the clock from the last success, not by TotalTimePlay, which is only logged here.
  // A difference equal to the gap still refuses.
  if (DateTime::Now() - LastTimeShowAd.Value() <= gap) {
    Log::Info("Not time to show Ads!");
    return false;
  }
  DebugMode::Log(fmt::format("totalTimePlay: {} timePlayToShowAds: {} showSuscess: {}",
                             FormatNumber(TotalTimePlay, "#0.0"), gap, steps));
  return true;
}

bool AdsManager::InterstitialIsReady() { return IsReady(AdNetworkHelper::InterIsReady()); }
bool AdsManager::VideoRewaredIsReady() { return IsReady(AdNetworkHelper::RewardIsReady()); }
bool AdsManager::IsAdvertUnderWay() { return AdNetworkHelper::IsUnderWay(); }
bool AdsManager::IsAdvertShowing() { return AdNetworkHelper::IsShowing(); }

bool AdsManager::AutoRewardToInter() { return Tuning() && Tuning()->adRewardNotToInter == 1; }
bool AdsManager::AutoInterToReward() { return Tuning() && Tuning()->adInterNotToReward == 1; }
int AdsManager::AutoInterViewReward() { return Tuning() ? Tuning()->adInterViewToReward : 0; }

bool AdsManager::TestAutoSwitch() {
  return instance && instance->testAutoSwitch && instance->testAutoSwitch->IsOn() && IsDebugMode();
}

bool AdsManager::IsDebugMode() { return DebugMode::IsDebugMode(); }

void AdsManager::Init() {
  if (RequireInstance() && RequireAdapter()) AdNetworkHelper::Init(IsDebugMode());
}

// The current fields and the counters are brought up to date before OnStateChanged runs, so
// listeners read the new state. isBusy is set for Show and cleared by the next report of another
// event.
void AdsManager::SetStatus(AdType adType, AdEvent adEvent, std::string placementName, std::string itemId) {
  if (!instance) return;
  currentType = adType;
  currentEvent = adEvent;
  currentPlacement = placementName;
  currentItem = itemId;

  if (adEvent == AdEvent::Success) CountSuccess(adType);
  if (adEvent == AdEvent::Show || adEvent == AdEvent::Success) LogAttribution(adType, adEvent, placementName);
  GameStateManager::isBusy = adEvent == AdEvent::Show;
  OnStateChanged(adType, adEvent, placementName, itemId);
  DebugMode::Log(fmt::format("{} {} {} {}", NameOf(adType), NameOf(adEvent), placementName, itemId));
}

// A rewarded video or a banner load restarts the interstitial gap too, while AdInterCount and
// VideoRewardedCount each follow their own type.
void AdsManager::CountSuccess(AdType adType) {
  TotalTimePlay = 0;
  LastTimeShowAd = DateTime::Now();
  ++TotalSuccess;
  if (adType == AdType::Interstitial) ++AdInterCount;
  if (adType == AdType::VideoReward) ++VideoRewardedCount;
}

void AdsManager::LogAttribution(AdType adType, AdEvent, const std::string& placementName) {
  if (adType == AdType::Banner) return;
  Online::Get<AttributionClient>().SendEvent(adType == AdType::Interstitial ? "af_inters" : "af_rewarded",
                                             {{"placement", placementName}});
}

void AdsManager::SetArea() {
  // An area can be enabled before the manager exists; it is then laid out later, from OnLateUpdate
  // or OnDataLoaded.
  if (instance) instance->UpdateArea();
}

void AdsManager::UpdateArea() {
  if (parrentTransform) LayOutAreas();
  if (IsRemoveAds()) DestroyBanner();
}

void AdsManager::LayOutAreas() {
  // Stored before the check, so that a height staying at 0 does not make OnLateUpdate repeat the
  // work each frame; the division below needs a positive height. A banner of 68 in a parent of
  // 1360 gives a share of 0.05.
  laidOutHeight = parrentTransform->Size().y;
  if (laidOutHeight <= 0) return;
  // NONE makes each area return to its saved anchors, which hands the banner's room back once
  // adverts are removed.
  const BannerPos position = useBanner && !IsRemoveAds() ? bannerPos : BannerPos::NONE;
  // Areas add themselves in OnCreate; those destroyed since are dropped here, before the loop
  // calls into them.
  std::erase_if(AdsBannerAreaList.Value(), [](Ref<AdsBannerArea> area) { return !area; });
  for (const Ref<AdsBannerArea> area : AdsBannerAreaList) area->SetArea(bannerHeight / laidOutHeight, position);
}

void AdsManager::DestroyBanner() {
  if (RequireInstance() && RequireAdapter()) AdNetworkHelper::DestroyBaner();
}

void AdsManager::TestInterstitial() {
  // The argument is evaluated before the call, so BeginTest has already moved the last advert back
  // to 1999 when the gap is checked. Removed adverts or a missing record still refuse the test.
  ShowInterstitial(BeginTest("Test Interstitial: "), "TestInterstitialName", "TestInterstitialId");
}

void AdsManager::TestVideoReward() {
  ShowVideoReward(BeginTest("Test VideoReward: "), "TestVideoRewardName", "TestVideoRewardId");
}

void AdsManager::Describe(Fields& fields) {
  fields("adNetWork", adNetWork);
  fields("initAtStart", initAtStart);
  fields("useBanner", useBanner);
  fields("bannerHeight", bannerHeight);
  fields("bannerPos", bannerPos);
  fields("parrentTransform", parrentTransform);
  fields("interstitialButton", interstitialButton);
  fields("videoRewarded", videoRewarded);
  fields("testAutoSwitch", testAutoSwitch);
  fields("isRemoveAds", isRemoveAds);
}

void AdsManager::OnCreate() {
  instance = this;
  if (isRemoveAds) isRemoveAds->OnChangedAction({this, [this](bool) { UpdateArea(); }});
  DataManager::OnLoaded.Add(this, &AdsManager::OnDataLoaded);
}

void AdsManager::OnStart() {
  if (interstitialButton) interstitialButton->onClick.Add(this, &AdsManager::TestInterstitial);
  if (videoRewarded) videoRewarded->onClick.Add(this, &AdsManager::TestVideoReward);
  if (initAtStart) Init();
}

void AdsManager::OnDataLoaded(GameData&) {
  // OnStart covers the other case. A later load of the record calls Init again, which the adapter
  // ignores once it has started.
  if (!initAtStart) Init();
  UpdateArea();
}

// The banner's share of the screen changes with the window's shape.
void AdsManager::OnLateUpdate() {
  // laidOutHeight starts at 0, so the first frame with a real height also causes a layout if none
  // was made before.
  if (parrentTransform && parrentTransform->Size().y != laidOutHeight) LayOutAreas();
}

void AdsManager::OnApplicationPause(bool isPaused) { Online::Get<AdvertClient>().SetApplicationPaused(isPaused); }
