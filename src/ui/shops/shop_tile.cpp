/*
 * Draws one catalog item and turns presses on it into a preview, an equip or a purchase. The
 * presses go to the shared catalog rather than redrawing the tile, and its `OnChanged` event makes
 * each enabled, filled tile redraw itself from its own item. `CatalogOf` and `AnnouncePurchase`
 * pick the right catalog and event for each item type.
 */
#include "ui/shops/shop_tile.h"

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "quillkit/event_dispatcher.h"
#include "quillkit/game_state_manager.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"

using namespace engine;

namespace {

void AnnouncePurchase(SkinData& skin) { PostEvent(EventID::OnUISkinBuy, skin); }
void AnnouncePurchase(WeaponData& weapon) { PostEvent(EventID::OnUIWeaponBuy, weapon); }

bool IsShopOpen() { return GameStateManager::IsIn(GameState::InShop); }

}  // namespace

template <>
Asset<BaseAsset<SkinData>> CatalogOf() {
  return DataManager::SkinsAsset;
}

template <>
Asset<BaseAsset<WeaponData>> CatalogOf() {
  return DataManager::WeaponsAsset;
}

template <class Item>
void ShopTile<Item>::FillData(Asset<Item> shownItem) {
  item = std::move(shownItem);
  imgMain->picture = item->main;
  // Exactly one of the three buttons fits: a locked item shows the price, an unlocked one either
  // the equip or the equipped button.
  SetShown(btnEquipe, item->isUnlocked && !item->isSelected);
  SetShown(btnEquiped, item->isUnlocked && item->isSelected);
  SetShown(btnGold, !item->isUnlocked);
  SetShown(highlight, item->isSelected);
  SetLabel(txtGold, std::to_string(item->unlockPrice));
}

template <class Item>
void ShopTile<Item>::Ins_OnSelected() {
  if (!IsShopOpen()) return;
  CatalogOf<Item>()->SetChanged(item);
  CallIfSet(OnSelected, item);
}

template <class Item>
void ShopTile<Item>::Ins_OnEquipe() {
  if (!IsShopOpen()) return;
  CatalogOf<Item>()->SetCurrent(item);
  DataManager::Save();
}

template <class Item>
void ShopTile<Item>::Ins_OnBuy() {
  // An item already owned, or one not sold for coins, must not be charged.
  if (!IsShopOpen() || item->isUnlocked || item->unlockType != UnlockType::Cash) return;
  if (CoinManager::TotalCoin() < item->unlockPrice) return UIToast::ShowNotice("Not enough money!");
  CoinManager::Add(-item->unlockPrice);
  // The item is unlocked before it is equipped and saved, so listeners and the record meet it as
  // owned.
  item->isUnlocked = true;
  CatalogOf<Item>()->SetCurrent(item);
  DataManager::Save();
  AnnouncePurchase(*item);
}

template <class Item>
void ShopTile<Item>::OnEnable() {
  BaseAsset<Item>::OnChanged.Add(this, &ShopTile::OnCatalogChanged);
  // A stage's reward may have unlocked the item while the shop was closed.
  if (item) FillData(item);
}

template <class Item>
void ShopTile<Item>::OnDisable() {
  BaseAsset<Item>::OnChanged.Remove(this, &ShopTile::OnCatalogChanged);
}

template <class Item>
void ShopTile<Item>::OnCatalogChanged(const Asset<Item>& announced, const typename BaseAsset<Item>::List&) {
  if (!item) return;
  FillData(item);
  // Overrides the highlight that `FillData` drew from the selection: with A equipped and B tapped,
  // A keeps its equipped button while B alone is highlighted.
  SetShown(highlight, announced == item);
}

template <class Item>
void ShopTile<Item>::Describe(Fields& fields) {
  fields("imgMain", imgMain).Required();
  fields("btnGold", btnGold);
  fields("txtGold", txtGold);
  fields("btnEquipe", btnEquipe);
  fields("btnEquiped", btnEquiped);
  fields("highlight", highlight);
  fields.Action("Ins_OnSelected", &ShopTile::Ins_OnSelected);
  fields.Action("Ins_OnEquipe", &ShopTile::Ins_OnEquipe);
  fields.Action("Ins_OnBuy", &ShopTile::Ins_OnBuy);
}

// A third item type would also need a `CatalogOf` and an `AnnouncePurchase` of its own.
template class ShopTile<SkinData>;
template class ShopTile<WeaponData>;
