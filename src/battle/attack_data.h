#pragma once

#include "battle/weapon_type.h"

namespace engine {
class Fields;
}

// What a weapon can do.
struct AttackData {
  int attackType = 0;
  // The reach: a sensor's radius, where a chase ends, and how far a straight shot flies.
  float attackRange = 1;
  // Shots between reloads.
  int ammo = 1;
  // The speed factor of the attack animation.
  int attackSpeed = 1;
  WeaponType weaponType = WeaponType::Melee;

  bool IsFire() const { return weaponType != WeaponType::Melee; }

  void Describe(engine::Fields& fields);
};
