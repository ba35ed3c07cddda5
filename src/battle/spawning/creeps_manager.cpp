/*
 * Gathers the containers, waves and zones below this object, readies them group by group, and then
 * runs the battle from events: going from Ready to Play starts a wave, and the end of one wave
 * starts the next. Outside the endless mode this stops after the last wave; in it the number keeps
 * growing and the list is used again from the front. Spawn, death and chase events keep the two
 * tallies that the static limit checks compare with their maxima. The totals go through
 * `instance`, so OnCreate has to run first, and they count nothing until DoInit has filled the
 * lists.
 */
#include "battle/spawning/creeps_manager.h"

#include "battle/spawning/characters_container.h"
#include "battle/spawning/creep_wave.h"
#include "battle/spawning/creep_zone.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "match/game_mode_manager.h"

using namespace engine;

namespace {

// From this player level on, a stage may open the card pick a second ahead of each wave.
constexpr int kEarlyPickLevel = 3;
constexpr float kEarlyPickDelay = 1;

bool IsEndless() { return GameModeManager::GameMode() == StageMode::Endless; }

// The config switch, the player level and the mode must all agree; raids and the endless stage are
// left out whatever the level.
bool HasEarlyPick() {
  return DataManager::GameConfig().SelecteSkillAtStart() == 1 && DataManager::UserData()->level >= kEarlyPickLevel &&
         GameModeManager::GameMode() != StageMode::Raid && !IsEndless();
}

// The counting method comes in as a member pointer, so one loop serves three unrelated group
// types. An empty list gives 0.
template <class Group>
int Sum(const std::vector<Ref<Group>>& groups, int (Group::*count)() const) {
  int total = 0;
  for (const Ref<Group>& group : groups) total += ((*group).*count)();
  return total;
}

}  // namespace

int CreepsManager::TotalCreepsInContainers() { return Sum(instance->containers, &CharactersContainer::TotalUnit); }
int CreepsManager::TotalCreepsInWaves() { return Sum(instance->waves, &CreepWave::TotalCreeps); }
int CreepsManager::TotalCreepsInZones() { return Sum(instance->zones, &CreepZone::TotalOfCreeps); }

void CreepsManager::Describe(Fields& fields) {
  fields("totalOfCreepsOnChasing", totalOfCreepsOnChasing);
  fields("totalOfCreepsOnScreen", totalOfCreepsOnScreen);
  fields("missionPointsTf", missionPointsTf);
  fields("enemyTag", enemyTag);
}

void CreepsManager::OnCreate() {
  instance = this;
  if (enemyTag.empty()) enemyTag = kEnemyTag;
  // Without a parent object the list stays empty. The positions are copied once here, so moving a
  // point later does not change them.
  if (!missionPointsTf) return;
  for (const Ref<Transform>& point : missionPointsTf->Children()) missionPoints.push_back(point->Position());
}

void CreepsManager::OnEnable() {
  subscriptions.Listen(EventID::OnEnemyChaseInRange, this, &CreepsManager::OnEnemyChaseInRangeHandle);
  subscriptions.Listen(EventID::OnEnemyChaseOutRange, this, &CreepsManager::OnEnemyChaseOutRangeHandle);
  subscriptions.Listen(EventID::OnDeath, this, &CreepsManager::OnDeathHandle);
  subscriptions.Listen(EventID::OnInit, this, &CreepsManager::OnInitHandle);
  subscriptions.Listen(EventID::OnWaveEnd, this, &CreepsManager::OnWaveEndHandle);
  subscriptions.ListenToStates(this, &CreepsManager::OnGameStateChanged);
}

void CreepsManager::OnDisable() {
  subscriptions.Clear();
  StopAllRoutines();
}

Routine CreepsManager::DoInit() {
  creepsOnScreen = 0;
  creepsInChasing.clear();
  weaponTypes.clear();
  containers = Object().GetComponentsInChildren<CharactersContainer>();
  waves = Object().GetComponentsInChildren<CreepWave>();
  zones = Object().GetComponentsInChildren<CreepZone>();
  // The lists are complete before this first pause, so TotalWaves is already right while the
  // groups are still being prepared.
  co_await NextFrame();
  for (const Ref<CharactersContainer>& container : containers) {
    const WeaponType weapon = container->GetWeaponType();
    // Keeps each weapon once, in order of first appearance: A, B, A becomes A, B.
    if (std::ranges::count(weaponTypes, weapon) == 0) weaponTypes.push_back(weapon);
    co_await container->DoInit();
  }
  for (const Ref<CreepWave>& wave : waves) co_await wave->DoInit();
  for (const Ref<CreepZone>& zone : zones) co_await zone->DoInit();
}

Routine CreepsManager::DoDestroy() {
  for (const Ref<CharactersContainer>& container : containers) co_await container->DoDestroy();
  for (const Ref<CreepWave>& wave : waves) co_await wave->DoDestroy();
  for (const Ref<CreepZone>& zone : zones) co_await zone->DoDestroy();
}

void CreepsManager::OnInitHandle(const SceneObject& unit) {
  if (unit.tag == enemyTag) ++creepsOnScreen;
}

void CreepsManager::OnDeathHandle(const MessageAttack& msg) {
  if (!msg.IsVictimTagged(kEnemyTag)) return;
  --creepsOnScreen;
  // A dead enemy must also give up its place among the chasers, or ValidToChasing would go on
  // counting it.
  std::erase(creepsInChasing, msg.victim);
}

void CreepsManager::OnEnemyChaseInRangeHandle(const MessageEnemyChase& msg) {
  // The list's size is what gets compared with the limit, so a repeated event must not add the
  // same enemy twice.
  if (std::ranges::count(creepsInChasing, msg.source) == 0) creepsInChasing.push_back(msg.source);
}

void CreepsManager::OnGameStateChanged(GameState current, GameState last, const StateData&) {
  switch (current) {
    case GameState::Play:
      // Only the step from Ready starts a wave. Coming back to Play from another state leaves the
      // running routine alone.
      if (last == GameState::Ready) StartWave(IsEndless() ? DataManager::UserData()->endlessCheckpoint : 0);
      break;
    case GameState::Ready:
    case GameState::WaitGameOver:
    case GameState::WaitComplete:
    case GameState::LoadGame:
      StopAllRoutines();
      break;
    default:
      break;
  }
}

void CreepsManager::OnWaveEndHandle(int endedIndex) {
  if (!IsEndless()) {
    if (endedIndex + 1 < TotalWaves()) StartWave(endedIndex + 1);
    return;
  }
  const int next = SaturatingAdd(waveIndex, 1);
  // With a checkpoint every 5 waves, the end of wave 4 gives 5, and 5 % 5 is 0, so 5 is saved and
  // the next endless battle starts there.
  if (next % DataManager::GameConfig().EndlessWaveCheckpoint() == 0) {
    DataManager::UserData()->endlessCheckpoint = next;
    DataManager::Save();
  }
  StartWave(next);
}

void CreepsManager::StartWave(int index) {
  // The death that ends a wave may have ended the battle too.
  if (GameStateManager::IsIn(GameState::WaitComplete, GameState::WaitGameOver)) return;
  waveIndex = index;
  StartRoutine(DoSpawn(index));
}

Routine CreepsManager::DoSpawn(int index) {
  if (HasEarlyPick()) {
    co_await Seconds(kEarlyPickDelay);
    co_await CreepWave::Announce(-1, 0);
  }
  // The remainder picks the wave but the full number is passed on: with 4 waves, index 9 runs
  // waves[1] as number 9. The check for an empty list also prevents a division by zero.
  if (!waves.empty()) co_await waves[static_cast<std::size_t>(index) % waves.size()]->DoSpawn(index);
}
