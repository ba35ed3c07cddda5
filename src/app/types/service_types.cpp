/*
 * Adds the classes for ads, analytics, attribution, cloud and game services to the caller's table,
 * including the button and banner components that belong to them.
 */
#include "app/game_types.h"
#include "services/ad_network_helper.h"
#include "services/ads_banner_area.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/attribution_helper.h"
#include "services/button_analytics.h"
#include "services/cloud_helper.h"
#include "services/game_services_manager.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  types.Add<AdsManager, AdsBannerArea, AdNetworkHelper>();
  types.Add<AnalyticsManager, ButtonAnalytics, AttributionHelper, ATTHelper>();
  types.Add<CloudHelper, GameServicesManager>();
}
