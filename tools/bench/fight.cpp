#include "bench/fight.h"

#include "battle/health/health_controller.h"
#include "battle/health/ragdoll_controller.h"
#include "battle/items/finish_manager.h"
#include "battle/items/interact_cash.h"
#include "battle/spawning/creeps_manager.h"
#include "battle/spawning/pickup_spawners.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/weapons/bullet_controller.h"
#include "data/data_manager.h"
#include "data/theme_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;

// A body tumbles for a second and a half, so this keeps twenty ragdolls about.
constexpr float kKillsPerSecond = 13.4f;
constexpr float kFirstEnemyHealthPerAlly = 1;
constexpr float kTirelessHealth = 1e7f;

constexpr int kCoins = 60;

// With this mix a full squad keeps about 350 bullets in the air.
constexpr int kAlliesPerSpecialist = 2;
constexpr WeaponType kSpecialists[] = {WeaponType::Uzi,     WeaponType::Shotgun, WeaponType::Rifle, WeaponType::Grenade,
                                       WeaponType::Uzi,     WeaponType::Shotgun, WeaponType::Rifle, WeaponType::Uzi,
                                       WeaponType::Shotgun, WeaponType::Sniper,  WeaponType::RPG,   WeaponType::Mortar};
constexpr UnitType kEnemyKinds[] = {
    UnitType::Enemy_Hand,    UnitType::Enemy_Pistol,         UnitType::Enemy_Melee_Bat, UnitType::Enemy_Rifle,
    UnitType::Enemy_Grenade, UnitType::Enemy_Melee_Katana,   UnitType::Enemy_Uzi,       UnitType::Enemy_Hand_Big,
    UnitType::Enemy_Shotgun, UnitType::Enemy_Melee_Chainsaw, UnitType::Enemy_RPG};

// The finger turns once in this many seconds, which leads the squad round a circle of about 5 m.
constexpr float kLapSeconds = 5;
// Enemies come in on a ring around the squad's centre, or at the arena's edge where that is nearer.
constexpr float kEnemyDistance = 13;

Vec3 Heading(float degrees) { return AngleAxis(degrees, kUp) * kForward; }

Vec3 PointAroundSquad() {
  const Vec3 wanted = AlliesManager::instance->Centre() + Heading(Random::Range(0.0f, 360.0f)) * kEnemyDistance;
  return NavMesh::SamplePosition(wanted, kEnemyDistance).value();
}

void SetHealth(Character& character, float points) {
  HealthController& health = *character.GetComponent<HealthController>();
  health.startHP = points;
  health.SetEnabled(false);
  health.SetEnabled(true);
}

// The stage's own waves would open the card pick, and its recruits would swell the squad.
void SilenceStage() {
  CreepsManager::instance->StopAllRoutines();
  SceneObject::FindComponent<UnitsContainer>()->Object().SetActive(false);
  SceneObject::FindComponent<IntervalSpawner>()->Object().SetActive(false);
}

void MusterSquad(int size) {
  AlliesManager& squad = *AlliesManager::instance;
  squad.SpawnAlly(squad.Centre(), 0, size - AlliesManager::AllyCount());
  for (int i = 0; i < size / kAlliesPerSpecialist; ++i)
    squad.SpawnSpecial(squad.Centre(), kSpecialists[i % std::ssize(kSpecialists)], 1);
  for (const Ref<AllyController>& ally : AlliesManager::Allies()) SetHealth(*ally, kTirelessHealth);
}

bool IsTumbling(SceneObject& object) {
  if (!object.GetComponent<RagdollController>()) return false;
  const auto parts = object.GetComponentsInChildren<Rigidbody>();
  return std::ranges::any_of(parts, [](const Ref<Rigidbody>& part) { return !part->IsKinematic(); });
}

bool IsFlyingBullet(SceneObject& object) {
  return object.GetComponent<BulletController>() && object.GetComponent<Rigidbody>()->velocity != kZero;
}

}  // namespace

Fight::Fight(Driver& driver, int allies)
    : application(driver.application), enemyHealth(kFirstEnemyHealthPerAlly * static_cast<float>(allies)) {
  driver.Enter(DataManager::StageGroupAsset->endlessStage);
  coinPurse = SceneObject::FindComponent<FinishManager>();
  SilenceStage();
  MusterSquad(allies);
  for (const UnitType kind : kEnemyKinds) enemyPrefabs.push_back(ThemeManager::GetCreepPrefab(kind));
}

void Fight::RunFrame() {
  if (!GameStateManager::IsIn(GameState::Play)) throw std::runtime_error("the fight has stopped");
  if (++frame % kFramesPerSecond == 0) AdjustEnemyHealth();
  thumb.Steer(Heading(360 * static_cast<float>(frame) / (kLapSeconds * kFramesPerSecond) - 90));
  while (CreepsManager::CreepsOnScreen() < kEnemies) SendEnemy();
  // A large squad picks coins up faster than the enemies drop them.
  while (coinPurse->GetTransform().ChildCount() < kCoins) coinPurse->SpawnCash(PointAroundSquad());
  application.Frame();
  kills = sent - CreepsManager::CreepsOnScreen();
}

void Fight::SendEnemy() {
  Character& enemy = ObjectPool::Spawn(enemyPrefabs[sent++ % std::ssize(enemyPrefabs)], PointAroundSquad());
  SetHealth(enemy, enemyHealth);
  enemy.Init();
}

// Newcomers get tougher while enemies fall too fast, and frailer while they fall too slowly. The steps are small,
// since a change shows only seconds later.
void Fight::AdjustEnemyHealth() {
  const float pace = static_cast<float>(kills - std::exchange(killsAtAdjustment, kills)) / kKillsPerSecond;
  enemyHealth = std::max(enemyHealth * std::pow(std::clamp(pace, 0.25f, 4.0f), 0.2f), 1.0f);
}

Fight::Census Fight::TakeCensus() {
  Census census{.allies = AlliesManager::AllyCount(), .enemies = CreepsManager::CreepsOnScreen()};
  World::Get().ForEachObject([&](SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    census.bullets += IsFlyingBullet(object);
    census.ragdolls += IsTumbling(object);
    census.coins += object.GetComponent<InteractCash>() != nullptr;
  });
  return census;
}
