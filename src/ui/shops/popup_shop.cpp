/*
 * Runs a shop page from opening to leaving. `Show` and `GoBack` move the game state, `FillData`
 * builds or refreshes the tiles over several frames, and a tapped tile reports back so that
 * `previewed` names the item being looked at. The catalog's `OnChanged` event drives the large
 * preview through `Display`, for as long as the page is enabled. `Hide` puts the equipped item
 * back before the page leaves.
 */
#include "ui/shops/popup_shop.h"

#include "data/coin_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "quillkit/game_state_manager.h"
#include "quillkit/object_pool.h"
#include "services/ads_manager.h"
#include "ui/insistent_show.h"
#include "ui/optional_views.h"
#include "ui/ui_animation.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr int kPlusSignSize = 16;

}  // namespace

template <class Item>
void PopupShop<Item>::OnCreate() {
  anim = GetComponent<UIAnimation>();
  ObjectPool::CreatePool(tilePrefab, poolSize);
  BindClick(btnBack, this, &PopupShop::GoBack);
}

template <class Item>
void PopupShop<Item>::OnStart() {
  // Both parts are needed: `OfferCoins` dereferences the label, so its button is wired only when
  // the label exists too.
  if (!coinGetWatchAVideoButton || !coinGetWatchAVideoStatus) return;
  coinGetWatchAVideoStatus->SetText(CoinManager::CoinByAdsFormat(kPlusSignSize));
  BindClick(coinGetWatchAVideoButton, this, &PopupShop::OfferCoins);
}

template <class Item>
void PopupShop<Item>::OnEnable() {
  BaseAsset<Item>::OnChanged.Add(this, &PopupShop::Display);
  // The event tells only of later changes, so the current item is drawn by hand here.
  if (const auto catalog = CatalogOf<Item>()) Display(catalog->Current());
}

template <class Item>
void PopupShop<Item>::OnDisable() {
  BaseAsset<Item>::OnChanged.Remove(this, &PopupShop::Display);
}

template <class Item>
void PopupShop<Item>::Show() {
  if (!GameStateManager::IsIn(GameState::Idle)) return;
  GameStateManager::Shop();
  ShowInsistently(anim, {}, {});
}

// `Idle` hides only a shop that is fully shown, so leaving any sooner would leave it open.
template <class Item>
void PopupShop<Item>::GoBack() {
  if (anim->Status() == UIAnimStatus::IsShow) GameStateManager::Idle();
}

template <class Item>
void PopupShop<Item>::Hide() {
  if (anim->Status() != UIAnimStatus::IsShow) return;
  UndoPreview();
  anim->Hide();
}

template <class Item>
void PopupShop<Item>::UndoPreview() {
  // Emptied at once, so a second call has no preview left to undo.
  const Asset<Item> lookedAt = std::exchange(previewed, nullptr);
  const auto catalog = CatalogOf<Item>();
  const Asset<Item> equipped = catalog ? catalog->Current() : nullptr;
  if (!equipped) return;
  // Clearing comes before setting: when the item looked at is the equipped one, it must end up
  // selected.
  if (lookedAt) lookedAt->isSelected = false;
  equipped->isSelected = true;
  // The displays are told only when they show another item than the equipped one.
  if (lookedAt && lookedAt->id != equipped->id) catalog->SetChanged(equipped);
}

template <class Item>
void PopupShop<Item>::DoFillData() {
  UIManager::DoStartCoroutine(FillData());
}

template <class Item>
Routine PopupShop<Item>::FillData() {
  const Asset<BaseAsset<Item>> catalog = CatalogOf<Item>();
  if (!catalog) co_return;
  PrepareShelf(*catalog);
  // A tile count that differs from the catalog, say 8 tiles for 10 items, sends all of them back
  // to the pool; with equal counts the tiles are kept and only refilled.
  if (tiles.size() != catalog->list.size()) {
    tiles.clear();
    ObjectPool::RecycleAll(tilePrefab);
  }
  for (std::size_t i = 0; i < catalog->list.size(); ++i) {
    const Asset<Item> item = catalog->list[i];
    while (i >= tiles.size()) AddTile(*item);
    tiles[i]->FillData(item);
    if (item->isSelected) previewed = item;
    co_await NextFrame();
  }
}

template <class Item>
void PopupShop<Item>::AddTile(const Item& item) {
  ShopTile<Item>& tile = ObjectPool::Spawn(tilePrefab, stagesRect);
  tile.Object().name = item.id;
  // Without this, `UndoPreview` would not know which item to turn back from.
  tile.OnSelected = [this](Asset<Item> tapped) { previewed = std::move(tapped); };
  tiles.emplace_back(tile);
}

template <class Item>
void PopupShop<Item>::Display(const Asset<Item>& item, const typename BaseAsset<Item>::List&) {
  if (!item) return;
  if (previewImage) previewImage->picture = item->main;
  SetLabel(previewName, ToUpper(item->name));
  SetShown(previewLock, !item->isUnlocked);
  onPreviewChanged();
}

template <class Item>
void PopupShop<Item>::OfferCoins() {
  if (AdsManager::IsConnected()) return CoinManager::GetByAds(coinGetWatchAVideoStatus->GetTransform(), Name());
  AdsManager::ShowConnectionError();
}

template <class Item>
void PopupShop<Item>::Describe(Fields& fields) {
  fields("btnBack", btnBack).Required();
  fields("stagesRect", stagesRect).Required();
  fields("coinGetWatchAVideoButton", coinGetWatchAVideoButton);
  fields("coinGetWatchAVideoStatus", coinGetWatchAVideoStatus);
  fields("previewImage", previewImage);
  fields("previewName", previewName);
  fields("previewLock", previewLock);
  fields("onPreviewChanged", onPreviewChanged);
  fields.Action("Show", &PopupShop::Show);
  fields.Action("Hide", &PopupShop::Hide);
  fields.Action("DoFillData", &PopupShop::DoFillData);
}

// The template's bodies live in this file, so a new kind of item needs its own line here to link.
template class PopupShop<SkinData>;
template class PopupShop<WeaponData>;
