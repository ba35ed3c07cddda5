/*
 * Pools the enemies in `DoInit`, then waits for an OnZoneSpawn event that names this container and
 * places one enemy per active point, each initialised at once. `isSpawning` lets the event start
 * this only once per enabling.
 */
#include "battle/spawning/characters_container.h"

#include "battle/spawning/placement.h"
#include "battle/units/character.h"
#include "engine/content/fields.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr float kSpawnSpacing = 0.1f;

}  // namespace

void CharactersContainer::Describe(Fields& fields) {
  fields("unitPrefab", unitPrefab).Required();
  fields("poolNumber", poolNumber);
  fields("spawnPoints", spawnPoints);
  fields("rangeForCircle", rangeForCircle);
}

WeaponType CharactersContainer::GetWeaponType() const { return unitPrefab->GetAttackData().weaponType; }

void CharactersContainer::OnEnable() {
  isSpawning = false;
  subscriptions.Listen(EventID::OnZoneSpawn, this, &CharactersContainer::OnZoneSpawnHandle);
}

Routine CharactersContainer::DoInit() {
  totalUnit = static_cast<int>(Placement::ActivePoints(spawnPoints).size());
  ObjectPool::CreatePool(unitPrefab, poolNumber);
  co_await NextFrame();
}

Routine CharactersContainer::DoDestroy() {
  // This is no coroutine itself, so spawning stops at the call, before the pools go.
  StopAllRoutines();
  return Placement::RemovePools({unitPrefab});
}

void CharactersContainer::OnZoneSpawnHandle(const SceneObject& container) {
  if (&container == &Object() && !std::exchange(isSpawning, true)) SpawnAllCreeps();
}

Routine CharactersContainer::DoSpawn() {
  // The list is taken once, before the first wait. Twelve points need at least 1.2 seconds, and
  // longer when `AwaitRoom` holds a placement back.
  const std::vector<Ref<Transform>> points = Placement::ActivePoints(spawnPoints);
  for (const Ref<Transform>& point : points) {
    co_await Placement::AwaitRoom();
    Placement::PlaceFacingBack(unitPrefab, GetTransform(), point->localPosition).Init();
    co_await Seconds(kSpawnSpacing);
  }
}
