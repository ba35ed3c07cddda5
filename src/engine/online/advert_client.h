#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

// An advertising network. It reports on the main thread, and never from inside the call that caused the report.
class AdvertClient {
 public:
  // What becomes of one kind of advert. A failure carries its reason.
  struct Reports {
    // An advert has loaded, or a rewarded video's availability has changed either way.
    Delegate<> onReady;
    Delegate<const std::string&> onLoadFailed;
    Delegate<> onShown;
    Delegate<const std::string&> onShowFailed;
    Delegate<> onClicked;
    Delegate<> onRewarded;
    Delegate<> onClosed;
  };

  static constexpr const char* kRewardedUnit = "rewardedvideo";
  static constexpr const char* kInterstitialUnit = "interstitial";
  static constexpr const char* kBannerUnit = "banner";

  // Our own house adverts.
  static std::unique_ptr<AdvertClient> Embedded();
  virtual ~AdvertClient() = default;

  virtual void Initialize(const std::string& appKey, const std::vector<std::string>& units) = 0;
  virtual void SetDebugging(bool /*isOn*/) {}
  virtual void ValidateIntegration() {}
  virtual std::string AdvertiserId() const { return {}; }
  virtual void SetUserId(const std::string& /*id*/) {}
  virtual void SetApplicationPaused(bool /*isPaused*/) {}

  // Rewarded videos load by themselves.
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  // The standard banner. It shows at the bottom of the screen from the moment it has loaded.
  virtual void LoadBanner(const std::string& placement) = 0;
  virtual void DestroyBanner() = 0;

  Reports rewarded;
  Reports interstitial;
  Reports banner;
};

}  // namespace engine
