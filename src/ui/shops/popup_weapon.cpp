/*
 * Describes the shop's shared fields, then requires the weapon tile prefab.
 */
#include "ui/shops/popup_weapon.h"

#include "engine/content/fields.h"

void PopupWeapon::Describe(engine::Fields& fields) {
  PopupShop::Describe(fields);
  fields("uiWeaponBtnPrefab", tilePrefab).Required();
}
