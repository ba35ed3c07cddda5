/*
 * Keeps the animator parameters as compile-time constants, so that unit code drives its graphs by
 * shared names instead of repeated strings.
 */
#pragma once

#include "engine/animation/name_hash.h"

// What the units' animator graphs are driven by.
namespace Param {

inline constexpr engine::NameHash kAiming = "Aiming";
inline constexpr engine::NameHash kAttack = "Attack";
inline constexpr engine::NameHash kAttackSpeed = "AttackSpeed";
// Creeps write 0, 1 or 2 here, moving on after each finished attack and going back to 0 when they
// walk.
inline constexpr engine::NameHash kAttackType = "AttackType";
inline constexpr engine::NameHash kDeath = "Death";
inline constexpr engine::NameHash kDeathType = "DeathType";
inline constexpr engine::NameHash kDone = "Done";
inline constexpr engine::NameHash kHitBack = "HitBack";
inline constexpr engine::NameHash kHitFront = "HitFront";
inline constexpr engine::NameHash kIsFlee = "IsFlee";
inline constexpr engine::NameHash kProcess = "Process";
inline constexpr engine::NameHash kReloading = "Reloading";
inline constexpr engine::NameHash kSpecial = "Special";
// Enemies keep this between 0 and 1.
inline constexpr engine::NameHash kSpeed = "Speed";
inline constexpr engine::NameHash kSpeedZ = "SpeedZ";
inline constexpr engine::NameHash kVictory = "Victory";

}  // namespace Param
