#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"

NAMED_ENUM(AdEvent, Fail = -1, Load, Offer, Show, Success, Click, Close, Cancel, NotInternet, NotAvailable,
           NotTimeToShow);

class AdsManager {
 public:
  static void ShowVideoReward(std::function<void(AdEvent)> onSuccess, const std::string& /*placementName*/,
                              const std::string& /*itemId*/) {
    engine::Log::Error("[AdsManager] NULL");
    engine::CallIfSet(onSuccess, AdEvent::NotAvailable);
  }
  static void ShowNotice(AdEvent) {}
  static void SetArea() {}
};
