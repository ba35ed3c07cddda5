/*
 * Puts pooled pickups on the stage in two ways: one component drops them at random walkable points
 * at an interval during play, the other sets one at each active hand-placed point, a frame apart.
 * Both take their template from the theme and have its pool created before the first spawn, and
 * both place through SpawnAt.
 */
#include "battle/spawning/pickup_spawners.h"

#include "battle/spawning/placement.h"
#include "battle/squad/allies_manager.h"
#include "data/theme_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kPoolSize = 15;
constexpr float kDropSearchRadius = 10;
constexpr float kPlacingDelay = 0.2f;

Ref<SceneObject> PooledPickup(UnitType type) {
  const Ref<SceneObject> prefab = ThemeManager::GetPickupAllyPrefab(type);
  ObjectPool::CreatePool(prefab, kPoolSize);
  return prefab;
}

// Takes a world position and converts it, because the pool is given one local to the parent.
Transform& SpawnAt(const Ref<SceneObject>& prefab, Transform& parent, Vec3 position) {
  return ObjectPool::Spawn(prefab, parent, parent.InverseTransformPoint(position)).GetTransform();
}

}  // namespace

void IntervalSpawner::Describe(Fields& fields) {
  fields("unitType", unitType);
  fields("interval", interval);
  fields("maxSpawn", maxSpawn);
  fields("maxSpawnOnScreen", maxSpawnOnScreen);
  fields("minDistance", minDistance);
  fields("maxDistance", maxDistance);
}

void IntervalSpawner::OnCreate() { itemPrefab = PooledPickup(unitType); }

void IntervalSpawner::OnGameStateChanged(GameState current, GameState last, const StateData&) {
  using enum GameState;
  if (current == Idle || current == Init || current == WaitGameOver || current == WaitComplete) spawnCoroutine.Stop();
  // totalSpawn is not reset here, so maxSpawn bounds all the drops of this component and not those
  // of a single run.
  if (current == Play && last == Ready && itemPrefab) spawnCoroutine = StartRoutine(DoSpawn());
}

Routine IntervalSpawner::DoSpawn() {
  while (totalSpawn < maxSpawn) {
    // Decided before the wait. A refused turn still waits the whole interval, so the loop yields
    // each time round.
    const bool isWanted = GameStateManager::IsIn(GameState::Play) && AlliesManager::AllyCount() <= maxSpawnOnScreen;
    co_await Seconds(interval);
    if (isWanted) Drop();
  }
}

void IntervalSpawner::Drop() {
  const auto point = NavMesh::SamplePosition(Placement::RandomOffset(minDistance, maxDistance), kDropSearchRadius);
  // With nothing walkable near the point, the turn is lost but does not count towards maxSpawn.
  if (!point) return;
  SpawnAt(itemPrefab, GetTransform(), *point).SetForward(-kForward);
  ++totalSpawn;
}

void UnitsContainer::Describe(Fields& fields) {
  fields("unitType", unitType);
  fields("initAtStart", initAtStart);
  fields("spawnPoints", spawnPoints);
  fields.Action("SpawnAllCreeps", &UnitsContainer::SpawnAllCreeps);
}

void UnitsContainer::OnStart() {
  unitPrefab = PooledPickup(unitType);
  if (unitPrefab && initAtStart) Invoke(kPlacingDelay, [this] { SpawnAllCreeps(); });
}

Routine UnitsContainer::DoSpawn() {
  if (!unitPrefab) co_return;
  // The points are chosen before the first pause, so switching one off during the placing changes
  // nothing.
  const std::vector<Ref<Transform>> points = Placement::ActivePoints(spawnPoints);
  for (const Ref<Transform>& point : points) {
    ++totalUnit;
    SpawnAt(unitPrefab, GetTransform(), point->Position()).SetForward(-kForward);
    co_await NextFrame();
  }
}
