#pragma once

#include "engine/prelude.h"
#include "services/ad_types.h"

namespace engine {
class RectTransform;
}

// Keeps a panel that fills the screen clear of the banner.
class AdsBannerArea final : public engine::Component {
 public:
  // `newAnchor` is the banner's share of the parent's height.
  void SetArea(float newAnchor, BannerPos bannerPos);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  // The component's own when not given.
  Ref<engine::RectTransform> rectTransform;
  // The panel's anchors without a banner.
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
};
