#pragma once

#include "engine/core/enum_names.h"

// The events of the bus, each with its payload. The upgrade and buff ids also serve as keys outside it.
// clang-format off
NAMED_ENUM(EventID,
  None = 0,
  OnFSMStateEnter = 1,           // FiniteState
  OnFSMStateUpdate = 2,          // MessageFSMUpdate
  OnFSMStateExit = 3,            // FiniteState
  OnAnimatorTrigger = 4,
  OnAttack = 5,                  // MessageAttack
  OnDeath = 6,                   // MessageAttack
  OnInit = 7,                    // SceneObject: the unit
  OnAttackInRange = 8,           // MessageAttack
  OnAttackOutRange = 9,          // MessageAttack
  OnItemPickUp = 10,             // MessageInteractItem
  OnFire = 11,                   // MessageAttack
  OnTakeDamage = 12,             // MessageAttack
  OnBuffActive = 13,             // MessageBuff
  OnBuffUpdate = 14,             // MessageBuff
  OnBuffDeActive = 15,           // MessageBuff
  OnRecycle = 16,
  OnAttackTeamInRange = 17,      // MessageAttack
  OnAttackTeamOutRange = 18,     // MessageAttack
  OnRangeUp = 19,                // float: the radar's radius

  OnWaveStart = 100,             // WaveInfo
  OnWaveEnd = 101,               // int: the wave's index
  OnZoneSpawn = 102,             // SceneObject: the container to wake
  OnWaveInit = 103,

  OnEnemyDamageInRange = 200,
  OnEnemyDamageOutRange = 201,
  OnEnemyChaseInRange = 202,     // MessageEnemyChase
  OnEnemyChaseOutRange = 203,    // MessageEnemyChase
  OnEnemyScanInRange = 206,
  OnEnemyFleeInRange = 207,      // MessageEnemyFlee
  OnEnemyFleeOutRange = 208,     // MessageEnemyFlee
  OnBossInit = 211,              // SceneObject: the boss
  OnBossDamaged = 212,           // float: the share of health left

  OnUISkinBuy = 300,             // SkinData
  OnUIWeaponBuy = 301,           // WeaponData
  OnUISkillBuy = 302,

  OnUIUpgradeSquad = 400,
  OnUIUpgradeDamage = 401,
  OnUIUpgradeIncome = 402,
  OnUIUpgradeHealth = 403,
  OnUIUpdate = 499,

  OnUIDamageX2 = 500,            // EventID: the same id, for all four
  OnUIJoinX2 = 501,
  OnUIShield = 502,
  OnUIAttackSpeedX2 = 503,

  BossSkillHand = 600,           // MessageAttack, for all three
  BossSkillGrenade = 601,
  BossSkillMortar = 602,

  OnUISkillSelect = 1000,        // MessageInteractItem
  OnEfxWarning = 2000);
// clang-format on
