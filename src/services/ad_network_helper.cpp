#include "services/ad_network_helper.h"

#include "engine/online/advert_client.h"
#include "engine/online/online.h"
#include "engine/platform/device.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/masked_id.h"
#include "ui/notices/ui_toast.h"

using namespace engine;

namespace {

// Seconds between two looks at whether an advert has loaded.
constexpr float kReadinessPoll = 0.25f;

AdvertClient& Client() { return Online::Get<AdvertClient>(); }

bool ClientHas(AdType type) {
  return type == AdType::VideoReward ? Client().IsRewardedAvailable() : Client().IsInterstitialReady();
}

}  // namespace

void AdNetworkHelper::OnCreate() {
  AdsBase::OnCreate();
  instance = this;
}

bool AdNetworkHelper::RequireInstance() {
  if (!instance) Log::Error(TAG.Value() + "instance NULL");
  return static_cast<bool>(instance);
}

void AdNetworkHelper::Init(bool isDebug) {
  TAG = "[Mediation] ";
  if (!RequireInstance() || std::exchange(instance->isInit, true)) return;
  try {
    instance->StartClient(isDebug);
    instance->InitSlot(instance->reward);
    instance->InitSlot(instance->inter);
    instance->InitBanner();
  } catch (const std::exception& error) {
    Log::Error("{}Init: {}", TAG.Value(), error.what());
  }
}

void AdNetworkHelper::StartClient(bool isDebug) {
  const DeviceInfo& device = Device::Info();
  Log::Info("{}advertisingId {} {} {}", TAG.Value(), MaskedId(device.advertising.id),
            device.advertising.isTrackingEnabled, device.advertising.error);

  AdvertClient& client = Client();
  client.Initialize(AppKeyId, {client.kRewardedUnit, client.kInterstitialUnit, client.kBannerUnit});
  client.SetDebugging(isDebug);
  const std::string advertiserId = client.AdvertiserId();
  client.SetUserId(advertiserId.empty() ? device.uniqueId : advertiserId);
  if (isDebug) client.ValidateIntegration();
  Log::Info("{}Init: {} - UserId: {} AdvertiserId: {}", TAG.Value(), MaskedId(AppKeyId), MaskedId(device.uniqueId),
            MaskedId(advertiserId));
}

void AdNetworkHelper::InitSlot(Slot& slot) {
  const bool isVideo = slot.type == AdType::VideoReward;
  AdvertClient::Reports& reports = isVideo ? Client().rewarded : Client().interstitial;
  const auto onFailed = [this, &slot](const std::string& error) { OnLoadFailed(slot, error); };
  reports.onReady.Add(this, [this, &slot] { OnReady(slot); });
  reports.onLoadFailed.Add(this, onFailed);
  reports.onShowFailed.Add(this, onFailed);
  (isVideo ? reports.onRewarded : reports.onShown).Add(this, [this, &slot] { OnShowSuscess(slot); });
  reports.onClicked.Add(this, [this, &slot] { OnClick(slot); });
  reports.onClosed.Add(this, [this, &slot] { OnClose(slot); });
  Log::Info("{}{}Init", TAG.Value(), slot.name);
  Load(slot);
}

void AdNetworkHelper::Load(Slot& slot) {
  if (!AdsManager::IsConnected()) return AdsManager::SetStatus(slot.type, AdEvent::NotInternet);
  AdsManager::SetStatus(slot.type, AdEvent::Load);
  if (slot.type == AdType::VideoReward) {
    slot.isReady = slot.isReady || ClientHas(slot.type);
    return;
  }
  slot.isReady = ClientHas(slot.type);
  if (!slot.isReady) Client().LoadInterstitial();
}

void AdNetworkHelper::OnReady(Slot& slot) {
  slot.isReady = ClientHas(slot.type);
  slot.countTry = 0;
  Log::Info("{}{}OnReady {}", TAG.Value(), slot.name, slot.isReady);
}

void AdNetworkHelper::ShowRewarded(AdCallback onSuccess, const std::string& placementName, const std::string& itemId,
                                   float waitAvaibale) {
  if (!RequireInstance()) return;
  instance->StartRoutine(instance->DoShow(AdType::VideoReward, {onSuccess, placementName, itemId}, waitAvaibale));
}

void AdNetworkHelper::ShowInterstitial(AdCallback onSuccess, const std::string& placementName,
                                       const std::string& itemId, float waitAvaibale) {
  if (!RequireInstance()) return;
  instance->StartRoutine(instance->DoShow(AdType::Interstitial, {onSuccess, placementName, itemId}, waitAvaibale));
}

Routine AdNetworkHelper::DoShow(AdType type, Request request, float waitAvaibale) {
  // A second request would take the first one's answer, and the first one's close would restart time behind it.
  if (IsUnderWay()) {
    CallIfSet(request.callback, AdEvent::NotAvailable);
    co_return;
  }
  isWaiting = true;
  AdsManager::ShowNoticeOnLoading();
  // In real time, or a request in a paused game would wait behind its notice for ever.
  const Wait poll{Wait::Kind::RealTime, kReadinessPoll};
  for (float left = waitAvaibale; !SlotOf(type).isReady && left > 0; left -= kReadinessPoll) co_await poll;
  co_await poll;
  isWaiting = false;
  // The notice counts game time, so it would outlast the advert and go on blocking touches.
  if (UIToast::toastType == ToastType::Loading) UIToast::Hide();
  ShowDoNotWait(SlotOf(type), std::move(request));
}

void AdNetworkHelper::ShowDoNotWait(Slot& slot, Request request) {
  const bool isVideo = slot.type == AdType::VideoReward;
  const std::string logPrefix = TAG.Value() + (isVideo ? "ShowRewarded" : "ShowInterstitial");
  Slot& standIn = isVideo ? inter : reward;
  const bool allowsStandIn = isVideo ? AdsManager::AutoRewardToInter() : AdsManager::AutoInterToReward();

  slot.isReady = ClientHas(slot.type);
  if (AdsManager::TestAutoSwitch()) {
    slot.isReady = false;
    standIn.isReady = true;
  }

  if (slot.isReady) {
    Log::Info("{} -> Ready", logPrefix);
    Show(slot, std::move(request));
  } else if (standIn.isReady && allowsStandIn) {
    Log::Info("{} -> Not Ready -> {}Show", logPrefix, standIn.name);
    Show(standIn, request);
    AnalyticsManager::LogEvent(isVideo ? "Ad_RewardToInter" : "Ad_InterToReward",
                               {{"placementName", request.placementName}, {"itemId", request.itemId}});
  } else {
    Log::Error("{} -> Not Ready", logPrefix);
    AdsManager::SetStatus(slot.type, AdEvent::NotAvailable, request.placementName, request.itemId);
    CallIfSet(request.callback, AdEvent::NotAvailable);
    slot.countTry = 0;
    Load(slot);
  }
}

void AdNetworkHelper::Show(Slot& slot, Request request) {
  BeginShow(slot, std::move(request));
  if (slot.type == AdType::VideoReward) {
    Client().ShowRewarded(slot.unitId);
  } else {
    Client().ShowInterstitial(slot.unitId);
  }
}

void AdNetworkHelper::InitBanner() {
  if (AdsManager::IsRemoveAds() || !AdsManager::UseBanner()) return;
  Log::Info(TAG.Value() + "BannerInit");
  Client().banner.onReady.Add(this, &AdNetworkHelper::OnBannerAdLoadedEvent);
  Client().banner.onLoadFailed.Add(this, &AdNetworkHelper::OnBannerLoadFailed);
  LoadBanner();
}

void AdNetworkHelper::LoadBanner() {
  // Adverts may have been removed while a retry waited.
  if (bannerIsLoaded || AdsManager::IsRemoveAds()) return;
  AdsManager::SetStatus(AdType::Banner, AdEvent::Load);
  Client().LoadBanner("Default");
}

void AdNetworkHelper::OnBannerAdLoadedEvent() {
  AdsManager::SetStatus(AdType::Banner, AdEvent::Success);
  bannerIsLoaded = true;
}

void AdNetworkHelper::OnBannerLoadFailed(const std::string&) {
  bannerIsLoaded = false;
  if (bannerCountTry >= bannerCountMax) return;
  Log::Error("{}OnBannerLoadFailed re-trying in 3 seconds count {}/{}", TAG.Value(), bannerCountTry, bannerCountMax);
  ++bannerCountTry;
  Invoke(kRetrySeconds, [this] { LoadBanner(); });
}

void AdNetworkHelper::DestroyBaner() { Client().DestroyBanner(); }
