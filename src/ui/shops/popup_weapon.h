#pragma once

#include "ui/shops/popup_shop.h"

// The shop that arms the squad.
class PopupWeapon final : public PopupShop<WeaponData> {
 public:
  PopupWeapon() : PopupShop(kPooledTiles) {}

  void Describe(engine::Fields& fields) override;

 private:
  static constexpr int kPooledTiles = 10;
};
