/*
 * Adds pictures and prices to the save state for shop items; skins and weapons share one layout
 * but are separate types, so each gets its own `BaseAsset`.
 */
#pragma once

#include "data/base_asset.h"

namespace engine {
class Picture;
}

// Something on a shop's shelf.
struct ShopItemData : SaveData {
  Asset<engine::Picture> main;
  Asset<engine::Picture> background;
  UnlockType unlockType = UnlockType::Star;
  int unlockPrice = 0;
  UnlockType useType = UnlockType::Star;
  int usePrice = 0;

  void Describe(engine::Fields& fields);
};

struct SkinData : ShopItemData {};
struct WeaponData : ShopItemData {};

class SkinsAsset final : public BaseAsset<SkinData> {};
class WeaponsAsset final : public BaseAsset<WeaponData> {};
