/*
 * Lists a shop item's fields: the inherited save state first, then its pictures, prices and unlock
 * types.
 */
#include "data/shop_item_data.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"

void ShopItemData::Describe(engine::Fields& fields) {
  SaveData::Describe(fields);
  fields("main", main);
  fields("background", background);
  fields("unlockType", unlockType);
  fields("unlockPrice", unlockPrice);
  fields("useType", useType);
  fields("usePrice", usePrice);
}
