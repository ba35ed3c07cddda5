#pragma once

#include <functional>

#include "data/shop_item_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The catalog that the game plays with; null until the record has loaded.
template <class Item>
Asset<BaseAsset<Item>> CatalogOf();
template <>
Asset<BaseAsset<SkinData>> CatalogOf();
template <>
Asset<BaseAsset<WeaponData>> CatalogOf();

// One item on a shop's shelf. It acts only in `InShop`: a preview begun while the shop fades would never be undone.
template <class Item>
class ShopTile : public engine::Component {
 public:
  std::function<void(Asset<Item>)> OnSelected;

  void FillData(Asset<Item> shownItem);

  // Shows the item on every display, without selecting it.
  void Ins_OnSelected();
  void Ins_OnEquipe();
  void Ins_OnBuy();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCatalogChanged(const Asset<Item>& announced, const typename BaseAsset<Item>::List& unlocked);

  Ref<engine::Image> imgMain;
  Ref<engine::Button> btnGold;
  Ref<engine::Text> txtGold;
  Ref<engine::Button> btnEquipe;
  Ref<engine::Button> btnEquiped;
  // Optional; marks the tile that is being looked at.
  Ref<SceneObject> highlight;

  Asset<Item> item;
};

class UISkinBtn final : public ShopTile<SkinData> {};
class UIWeaponBtn final : public ShopTile<WeaponData> {};
