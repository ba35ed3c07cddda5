/*
 * Places creeps in a zone and wakes them when its trigger is entered during Play. With
 * `initAtStart` set, `OnStart` places them asleep and the squad's entry runs `DoInitEnemy`;
 * otherwise the entry starts `DOSpawn`, which initialises each creep as it is placed. The two
 * routines share `allCreeps`, which one fills and the other walks, and `placing`, which tells the
 * walker whether more may come.
 */
#include "battle/spawning/creep_zone.h"

#include "battle/units/character.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

// Leaves the stage's set-up time to fill the pools.
constexpr float kPlacingDelay = 1;

}  // namespace

void ZoneData::Describe(Fields& fields) {
  fields("name", name);
  fields("unitType", unitType).Required();
  fields("creepPos", creepPos);
}

void SquadTrigger::OnEnable() {
  Volume().SetEnabled(GameStateManager::IsIn(GameState::Play));
  subscriptions.ListenToStates(this, &SquadTrigger::OnGameStateChanged);
}

void SquadTrigger::OnGameStateChanged(GameState current, GameState last, const StateData&) {
  // Only the step from Ready arms the trigger, so returning to Play from Pause does not bring back
  // one that has been tripped.
  if (current == GameState::Play && last == GameState::Ready) Volume().SetEnabled(true);
}

void SquadTrigger::OnTriggerEnter(Collider&) {
  if (!GameStateManager::IsIn(GameState::Play)) return;
  Volume().SetEnabled(false);
  OnSquadEntered();
}

void CreepZone::Describe(Fields& fields) {
  fields("totalCreep", totalCreep);
  fields("initAtStart", initAtStart);
  fields("delayToInit", delayToInit);
  fields("delayToNextData", delayToNextData);
  fields("zoneDatas", zoneDatas);
  fields("colliderInit", colliderInit);
}

void CreepZone::Validate() const {
  if (!colliderInit && !GetComponent<BoxCollider>()) throw std::invalid_argument("a zone needs a BoxCollider");
}

Collider& CreepZone::Volume() const { return colliderInit ? *colliderInit : *GetComponent<BoxCollider>(); }

// Empty positions are left out, as `Place` puts nothing there: six positions with one null count
// as five.
int CreepZone::TotalOfCreeps() const {
  std::ptrdiff_t total = 0;
  for (const ZoneData& entry : zoneDatas)
    total += std::ssize(entry.creepPos) - std::count(entry.creepPos.begin(), entry.creepPos.end(), nullptr);
  return static_cast<int>(total);
}

void CreepZone::OnEnable() {
  SquadTrigger::OnEnable();
  isSpawn = false;
  // A zone that does not place at the start counts as woken already, since its creeps are
  // initialised while being placed.
  isInitEnemy = !initAtStart;
}

void CreepZone::OnStart() {
  if (initAtStart && !GameStateManager::IsIn(GameState::None, GameState::LoadMain))
    placing = StartRoutine(DOSpawn(kPlacingDelay));
}

void CreepZone::OnSquadEntered() {
  // Placing must start before waking, because `DoInitEnemy` ends as soon as no creep is left to
  // wake and `placing` is not running.
  if (!isSpawn) placing = StartRoutine(DOSpawn(0));
  if (!isInitEnemy) StartRoutine(DoInitEnemy());
}

Routine CreepZone::DoInit() {
  co_await NextFrame();
  for (const ZoneData& entry : zoneDatas)
    ObjectPool::CreatePool(entry.CreepPrefab(), static_cast<int>(entry.creepPos.size()));
}

Routine CreepZone::DoDestroy() {
  StopAllRoutines();
  return Placement::RemovePools(ThemedCreep::PrefabsOf(zoneDatas));
}

Routine CreepZone::DOSpawn(float delay) {
  allCreeps.clear();
  // Raised before the delay, so that a squad arriving during it does not start a second placing.
  isSpawn = true;
  co_await Seconds(delay);
  for (const ZoneData& entry : zoneDatas) {
    if (!CanPlace(entry)) continue;
    for (const Ref<Transform>& position : entry.creepPos) {
      const Ref<Character> creep = Place(entry, position);
      if (!creep) continue;
      if (!initAtStart) creep->Init();
      allCreeps.push_back(creep);
      co_await Seconds(delayToInit);
    }
    co_await Seconds(delayToNextData);
  }
}

// The squad may arrive before the last creep is placed, so waking follows the placing to its end.
Routine CreepZone::DoInitEnemy() {
  isInitEnemy = true;
  // An index survives the growth of `allCreeps` between waits, where an iterator might not. With
  // three placed and three woken, the loop keeps waiting until placing ends.
  for (std::size_t woken = 0; woken < allCreeps.size() || placing.IsRunning();) {
    if (woken < allCreeps.size()) allCreeps[woken++]->Init();
    co_await Seconds(delayToInit);
  }
}

bool CreepZone::CanPlace(const ZoneData& entry) const {
  if (!entry.CreepPrefab()) Log::Warning("{} has prefab CHARACTER NULL", Name());
  return entry.CreepPrefab() != nullptr;
}

Ref<Character> CreepZone::Place(const ZoneData& entry, const Ref<Transform>& position) {
  const Ref<Character> prefab = entry.CreepPrefab();
  if (position) return Placement::PlaceFacingBack(prefab, GetTransform(), position->localPosition);
  Log::Warning("{} ({}) has POS NULL", prefab->Name(), prefab->TypeName());
  return nullptr;
}

void InteractZoneSpawn::Describe(Fields& fields) {
  fields("zone", zone).Required();
  fields("coli", coli).Required();
}

void InteractZoneSpawn::OnSquadEntered() {
  // `CharactersContainer` compares the object sent here with its own, so only the one addressed
  // responds.
  if (!std::exchange(isSpawn, true)) PostEvent(EventID::OnZoneSpawn, *zone);
}
