/*
 * Adds the classes of a battle to the caller's table: units, squad, health, weapons, sensors,
 * spawning, items and buffs. The separate Add calls only group related classes, as they all fill
 * the same table. Including a header is not enough for content to name its class; the class must
 * also stand in one of these lists.
 */
#include "app/game_types.h"
#include "battle/buffs/buff_controller.h"
#include "battle/buffs/buff_manager.h"
#include "battle/health/death_helper.h"
#include "battle/health/health_controller.h"
#include "battle/health/ragdoll_controller.h"
#include "battle/health/skinned_mesh_helper.h"
#include "battle/items/chest_controller.h"
#include "battle/items/finish_manager.h"
#include "battle/items/interact_ally.h"
#include "battle/items/interact_cash.h"
#include "battle/sensors/sensors.h"
#include "battle/spawning/characters_container.h"
#include "battle/spawning/creep_wave.h"
#include "battle/spawning/creep_zone.h"
#include "battle/spawning/creeps_manager.h"
#include "battle/spawning/pickup_spawners.h"
#include "battle/spawning/spawn_points.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/units/animation_state_machine.h"
#include "battle/units/bonus_controller.h"
#include "battle/units/boss_controller.h"
#include "battle/units/character_cacher.h"
#include "battle/units/character_manager.h"
#include "battle/units/unit_tools.h"
#include "battle/weapons/bullet_controller.h"
#include "battle/weapons/bullet_damage.h"
#include "battle/weapons/bullet_manager.h"
#include "battle/weapons/weapon_controller.h"
#include "data/theme_manager.h"

void AddBattleTypes(engine::ComponentTypes& types) {
  // ThemeManager has its header under data/ but is registered here, not in AddDataTypes.
  types.Add<ThemeManager, CharacterCacher, CharacterManager, AnimationStateMachine, AnimationTest, CharacterSound>();
  types.Add<AlliesManager, AllyController, CreepController, BossController, BonusController>();
  types.Add<HealthController, SkinnedMeshHelper, RagdollController, DeathHelper>();
  // Bullets and damage are entered by their concrete variants, so a further kind of either needs
  // its own entry before content can use it.
  types.Add<WeaponController, BulletManager, BulletStraight, BulletCurve, DamageSingle, DamageAOE>();
  types.Add<InteractRadaAttack, InteractRadaChase, InteractRadaFlee, InteractRadaTeamAttack>();
  types.Add<CreepsManager, CreepWave, CreepZone, InteractZoneSpawn, CharactersContainer>();
  types.Add<IntervalSpawner, UnitsContainer, SpawnPoints>();
  types.Add<InteractAlly, InteractCash, ChestController, FinishManager, BuffManager, BuffController>();
}
