/*
 * Takes a unit from full health to death. `TakeDamage` writes the bonus and critical flags into
 * the message, subtracts the damage, and posts the hit before a fatal one goes on to `Die`, which
 * informs the helpers and posts the death. `OnEnable` refills the health, and only allies go on to
 * listen for the shield and for upgrades.
 */
#include "battle/health/health_controller.h"

#include "battle/buffs/buff_manager.h"
#include "battle/health/death_helper.h"
#include "battle/health/ragdoll_controller.h"
#include "battle/health/skinned_mesh_helper.h"
#include "battle/items/chest_controller.h"
#include "battle/squad/ally_controller.h"
#include "battle/units/bonus_controller.h"
#include "battle/units/boss_controller.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"

using namespace engine;

namespace {

// One hit in five does five times the damage, so the average hit does 0.8 + 0.2 * 5 = 1.8 times
// its base.
constexpr float kCritChance = 0.2f;
constexpr float kCritFactor = 5;

template <class Kind>
bool Is(const Ref<Unit>& unit) {
  return dynamic_cast<Kind*>(unit.Get()) != nullptr;
}

}  // namespace

void HealthController::Describe(Fields& fields) {
  fields("unit", unit).Required();
  fields("startHP", startHP);
  fields("level", level);
  fields("ragdoll", ragdoll);
  fields("skinMeshHelper", skinMeshHelper);
  fields("deathHelper", deathHelper);
  fields("onTakeDamage", onTakeDamage);
  fields("onDie", onDie);
}

void HealthController::OnCreate() {
  // Helpers not set by hand are sought among the children. They may still be missing, so later
  // uses check for null.
  if (!skinMeshHelper) skinMeshHelper = GetComponentInChildren<SkinnedMeshHelper>();
  if (!ragdoll) ragdoll = GetComponentInChildren<RagdollController>();
  if (!deathHelper) deathHelper = GetComponentInChildren<DeathHelper>();
  isBoss = Is<BossController>(unit);
  shedsCoins = Is<BonusController>(unit) || Is<ChestController>(unit);
}

void HealthController::OnEnable() {
  // Must come before `UpgradeHealth`, which does nothing for a dead unit.
  isDead = false;
  if (!Is<AllyController>(unit)) {
    health = startHP * EndlessFactor(DataManager::GameConfig().EndlessHPScale());
    return;
  }
  UpgradeHealth({});
  // The shield may have started before this ally was enabled, and then no start message will come.
  isShield = BuffManager::IsActive(EventID::OnUIShield);
  subscriptions.Listen(EventID::OnBuffActive, this, &HealthController::OnBuffActiveHandle);
  subscriptions.Listen(EventID::OnBuffDeActive, this, &HealthController::OnBuffDeActiveHandle);
  subscriptions.Listen(EventID::OnUIUpgradeDamage, this, &HealthController::UpgradeHealth);
  subscriptions.Listen(EventID::OnUIUpgradeHealth, this, &HealthController::UpgradeHealth);
}

// Both the damage upgrade and the health upgrade make an ally tougher.
void HealthController::UpgradeHealth(Payload) {
  // An upgrade must not give hit points back to a dead ally.
  if (isDead) return;
  const UserData& userData = *DataManager::UserData();
  const GameConfig& gameConfig = DataManager::GameConfig();
  // Upgrade levels count from 1: damage level 3 and health level 2 give 2 + 1 = 3 upgrades. Lower
  // levels count as none.
  const double upgrades = std::max(userData.UpgradeDamage() - 1.0, 0.0) + std::max(userData.UpgradeHealth() - 1.0, 0.0);
  // The health is set, not raised, so an upgrade during a fight also heals the ally in full. Tier
  // 0 multiplies by 1.
  health = static_cast<float>((startHP + upgrades * gameConfig.HealthPerLevel()) *
                              std::pow(gameConfig.AllyPerLevel(), level));
}

void HealthController::TakeDamage(MessageAttack& msg) {
  if (isDead || !GameStateManager::IsIn(GameState::Play, GameState::Finishing)) return;
  msg.bonusCash = shedsCoins;
  msg.isCrit = Random::Value() < kCritChance;
  // A shielded hit costs no health but is still posted, which lets `BuffManager` shorten the
  // shield.
  if (isShield) return PostEvent(EventID::OnTakeDamage, msg);

  health -= msg.damage * (msg.isCrit ? kCritFactor : 1);
  if (skinMeshHelper) skinMeshHelper->TakeDamage();
  PostEvent(EventID::OnTakeDamage, msg);
  // The last hit can take health below zero, so the share is clamped; the divisor is at least 1.
  if (isBoss) PostEvent(EventID::OnBossDamaged, Clamp01(health / std::max(startHP, 1.0f)));
  if (health > 0) return;
  msg.victimHealth = startHP;
  Die(msg);
}

void HealthController::Die(MessageAttack& msg) {
  // Set before anything is notified, so that a further hit from a listener cannot start a second
  // death.
  isDead = true;
  onDie();
  if (deathHelper) deathHelper->OnDeathHandle();
  if (ragdoll) ragdoll->OnDie(msg);
  if (skinMeshHelper) skinMeshHelper->OnDeathHandle();
  PostEvent(EventID::OnDeath, msg);
}
