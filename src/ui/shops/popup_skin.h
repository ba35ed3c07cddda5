/*
 * Fits the general shop to skins, with a pool of 20 tiles and its own shelf preparation.
 */
#pragma once

#include "ui/shops/popup_shop.h"

// The shop that dresses the squad.
class PopupSkin final : public PopupShop<SkinData> {
 public:
  PopupSkin() : PopupShop(kPooledTiles) {}

  void Describe(engine::Fields& fields) override;

 private:
  static constexpr int kPooledTiles = 20;

  void PrepareShelf(BaseAsset<SkinData>& catalog) override;
};
