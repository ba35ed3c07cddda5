/*
 * Adds the skin tile to the shop's fields and, before each filling, marks only the equipped skin
 * as selected.
 */
#include "ui/shops/popup_skin.h"

#include "engine/content/fields.h"

void PopupSkin::Describe(engine::Fields& fields) {
  PopupShop::Describe(fields);
  fields("uiSkinBtnPrefab", tilePrefab).Required();
}

void PopupSkin::PrepareShelf(BaseAsset<SkinData>& catalog) {
  previewed = catalog.Current();
  for (const Asset<SkinData>& skin : catalog.list) skin->isSelected = skin->id == previewed->id;
}
