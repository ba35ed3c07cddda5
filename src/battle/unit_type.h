#pragma once

#include "engine/core/enum_names.h"

// clang-format off
NAMED_ENUM(UnitType,
  None,
  Normal_0, Normal_1, Normal_2, Normal_3, Normal_4,
  Special_Grenade, Special_Mortar, Special_Riffle, Special_RPG, Special_Shotgun, Special_Sniper, Special_Uzi,
  Enemy_Grenade, Enemy_Hand, Enemy_Hand_Big, Enemy_Melee_Bat, Enemy_Melee_Chainsaw, Enemy_Melee_Katana, Enemy_Mortar,
  Enemy_Pistol, Enemy_Rifle, Enemy_RPG, Enemy_Shotgun, Enemy_Sniper, Enemy_Uzi,
  Boss_Grenade, Boss_Hand, Boss_Shotgun,
  Bonus_AutoFlee, Bonus_Base_00, Bonus_Base_01, Bonus_Random_00, Bonus_Random_01,
  Pickup_Ally, Pickup_Ally_Special);
// clang-format on
