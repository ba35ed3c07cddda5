/*
 * Shifts a panel's top or bottom edge inward by the banner's share of the height, and registers
 * the panel so that AdsManager can lay it out again later.
 */
#include "services/ads_banner_area.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "services/ads_manager.h"

using namespace engine;

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  if (!rectTransform) rectTransform = GetComponent<RectTransform>();
  if (!rectTransform) return Log::Error("{} AdsBannerArea rectTransform NULL", Name());

  // Offsets start from the anchors saved in OnCreate, so repeated calls do not add up. With 0.05
  // at the BOTTOM, a saved minimum y of 0 becomes 0.05; NONE restores both edges.
  Anchor& anchor = rectTransform->anchor;
  if (bannerPos != BannerPos::TOP) anchor.min = anchorMin + Vec2(0, bannerPos == BannerPos::BOTTOM ? newAnchor : 0);
  if (bannerPos != BannerPos::BOTTOM) anchor.max = anchorMax - Vec2(0, bannerPos == BannerPos::TOP ? newAnchor : 0);
}

void AdsBannerArea::Describe(Fields& fields) { fields("rectTransform", rectTransform); }

void AdsBannerArea::OnCreate() {
  if (!rectTransform) rectTransform = GetComponent<RectTransform>();
  if (rectTransform) {
    anchorMin = rectTransform->anchor.min;
    anchorMax = rectTransform->anchor.max;
  }
  AdsManager::AdsBannerAreaList.push_back(this);
}

void AdsBannerArea::OnEnable() { AdsManager::SetArea(); }
