#pragma once

#include <vector>

#include "ui/shops/shop_tile.h"

class UIAnimation;

// A shelf with one tile for each item of a catalog, and a button that pays coins for a video.
template <class Item>
class PopupShop : public engine::Component {
 public:
  // Acts only in `Idle`.
  void Show();
  // Undoes a preview. Acts only while the shop is fully shown.
  void Hide();

  // Builds the tiles, or refreshes them, one a frame.
  engine::Routine FillData();
  void DoFillData();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 protected:
  explicit PopupShop(int poolSize) : poolSize(poolSize) {}

  Ref<ShopTile<Item>> tilePrefab;
  Asset<Item> previewed;

 private:
  // Runs before the tiles are filled.
  virtual void PrepareShelf(BaseAsset<Item>&) {}

  void AddTile(const Item& item);
  void GoBack();
  void OfferCoins();
  void UndoPreview();
  void Display(const Asset<Item>& item, const typename BaseAsset<Item>::List& unlocked = {});

  Ref<engine::Button> btnBack;
  // The parent of the tiles.
  Ref<Transform> stagesRect;
  // The rest is optional.
  Ref<engine::Button> coinGetWatchAVideoButton;
  Ref<engine::Text> coinGetWatchAVideoStatus;
  Ref<engine::Image> previewImage;
  Ref<engine::Text> previewName;
  Ref<SceneObject> previewLock;
  Event<> onPreviewChanged;

  int poolSize;
  Ref<UIAnimation> anim;
  std::vector<Ref<ShopTile<Item>>> tiles;
};
