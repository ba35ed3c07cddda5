/*
 * Lists the kinds of weapon that attacks and bullet tables use.
 */
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(WeaponType, Melee, Shotgun, Rifle, Grenade, Pistol, RPG, Mortar, Sniper, Uzi);
