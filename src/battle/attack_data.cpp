/*
 * Gives every member of `AttackData` its field name; the defaults stand in the header.
 */
#include "battle/attack_data.h"

#include "engine/content/fields.h"

void AttackData::Describe(engine::Fields& fields) {
  fields("attackType", attackType);
  fields("attackRange", attackRange);
  fields("ammo", ammo);
  fields("attackSpeed", attackSpeed);
  fields("weaponType", weaponType);
}
