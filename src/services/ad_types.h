#pragma once

#include <functional>

#include "engine/core/enum_names.h"

NAMED_ENUM(AdType, Interstitial, VideoReward, Banner);

// Both the answer to a request and a step in an advert's life. A reward is due on `Success` alone.
NAMED_ENUM(AdEvent, Fail = -1, Load, Offer, Show, Success, Click, Close, Cancel, NotInternet, NotAvailable,
           NotTimeToShow);

// Only `MEDIATION` has an adapter.
NAMED_ENUM(AdMobile, NETWORK_A, MEDIATION, NETWORK_B);

NAMED_ENUM(BannerPos, NONE, TOP, BOTTOM);

// Called at most once for a request; may be empty.
using AdCallback = std::function<void(AdEvent)>;
