// The operations for laying out and previewing a stage. The running game calls none of them.

#include "battle/spawning/characters_container.h"
#include "battle/spawning/creep_wave.h"
#include "battle/spawning/creep_zone.h"
#include "battle/spawning/pickup_spawners.h"
#include "battle/spawning/spawn_points.h"
#include "battle/units/character.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"

using namespace engine;

namespace {

using Points = std::vector<Ref<Transform>>;

void RequirePoints(const Points& points) {
  if (points.empty()) throw std::runtime_error("botPos NOT FOUND any pos. Please config it again!!!");
}

// The first point lies straight behind, and the steps are whole degrees.
void ArrangeOnCircle(const Points& points, float radius) {
  for (int i = 0; i < std::ssize(points); ++i) {
    // The integer division drops the remainder: 7 points get steps of 51 degrees, from -90 to 216,
    // which leaves a last gap of 54. An empty list never reaches the division.
    const float angle = static_cast<float>(-90 + i * (360 / std::ssize(points))) * kDegToRad;
    points[i]->localPosition = Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
  }
}

SceneObject& CopyTo(const SceneObject& prefab, Transform& parent, const Transform& point) {
  return Instantiate(prefab, parent, {point.Position(), point.Rotation()});
}

void DestroyCopies(const SceneObject& prefab, Transform& parent) {
  for (const Ref<Transform>& child : parent.Children()) {
    // Copies are recognised by name alone, so a direct child placed by hand goes too if its name
    // contains the template's.
    if (Contains(child->Name(), prefab.name)) child->Object().DestroyImmediate();
  }
}

void Preview(const SceneObject& prefab, Transform& parent, const Points& points) {
  // Clearing first keeps repeated previews from piling copies on top of each other.
  DestroyCopies(prefab, parent);
  for (const Ref<Transform>& point : Placement::ActivePoints(points)) CopyTo(prefab, parent, *point);
}

}  // namespace

void CreepWave::UpdateWaveData() {
  // Each entry needs a kind that the theme knows, since the prefab is dereferenced right away.
  for (WaveData& entry : waveDatas) entry.unitType = entry.CreepPrefab()->unitType;
}

void CreepZone::UpdateZoneData() {
  for (ZoneData& entry : zoneDatas) {
    entry.name = NameOf(entry.unitType);
    // Unset and inactive points are dropped from the stored list for good, which is also why the
    // loop below can dereference each position.
    entry.creepPos = Placement::ActivePoints(entry.creepPos);
    std::string line = entry.name;
    for (const Ref<Transform>& position : entry.creepPos) line += " " + position->Name();
    Log::Info(line);
  }
  // Taken after the pruning above, so that the stored total belongs to the new lists.
  totalCreep = TotalOfCreeps();
}

// Places everything in one go, without the delays between creeps and entries. An entry that fails
// CanPlace is skipped and the rest still appear.
void CreepZone::InitTest() {
  for (const ZoneData& entry : zoneDatas) {
    if (!CanPlace(entry)) continue;
    for (const Ref<Transform>& position : entry.creepPos) Place(entry, position);
  }
}

// Removes every character found below the zone, whether or not InitTest put it there.
void CreepZone::ClearTest() {
  for (const Ref<Character>& creep : Object().GetComponentsInChildren<Character>()) creep->Object().DestroyImmediate();
}

void CharactersContainer::GetSpawnPoint() {
  spawnPoints = GetTransform().Children();
  // The first child is not used as a spawn point. Erasing from an empty list would be undefined,
  // hence the check.
  if (!spawnPoints.empty()) spawnPoints.erase(spawnPoints.begin());
}

void CharactersContainer::GetSpawnPointCircle() {
  // The children are collected anew first, so the circle includes points added since the last time
  // and replaces any hand-made list.
  GetSpawnPoint();
  ArrangeOnCircle(spawnPoints, rangeForCircle);
}

void CharactersContainer::InitTest() {
  RequirePoints(spawnPoints);
  Preview(unitPrefab->Object(), GetTransform(), spawnPoints);
}

void CharactersContainer::ClearTest() { DestroyCopies(unitPrefab->Object(), GetTransform()); }

void UnitsContainer::GetSpawnPointCircle() {
  GetSpawnPoint();
  ArrangeOnCircle(spawnPoints, 1);
}

void UnitsContainer::InitTest() { Preview(*unitPrefab, GetTransform(), spawnPoints); }
void UnitsContainer::ClearTest() { DestroyCopies(*unitPrefab, GetTransform()); }

void SpawnPoints::Describe(Fields& fields) {
  fields("prefabBot", prefabBot);
  fields("botPos", botPos);
  fields.Action("Init", &SpawnPoints::Init);
  fields.Action("Clear", &SpawnPoints::Clear);
}

Routine SpawnPoints::DOInit(float delay) {
  // Checked before Clear, so a missing list leaves the present copies standing.
  RequirePoints(botPos);
  Clear();
  const Points points = Placement::ActivePoints(botPos);
  for (const Ref<Transform>& point : points) {
    // The wait comes before each copy, the first included: three points at 0.1 seconds take 0.3 in
    // all.
    co_await Seconds(delay);
    AddBot(*point);
  }
}

void SpawnPoints::InitTest() {
  RequirePoints(botPos);
  Clear();
  for (const Ref<Transform>& point : Placement::ActivePoints(botPos)) AddBot(*point);
}

void SpawnPoints::Clear() {
  // The member is emptied before anything is destroyed. An entry may be null by now if its copy
  // was removed by other means.
  for (const Ref<SceneObject>& bot : std::exchange(bots, {})) {
    if (bot) bot->DestroyImmediate();
  }
  // Catches copies that are no longer on the list but still sit below this object.
  if (prefabBot) DestroyCopies(*prefabBot, GetTransform());
}

void SpawnPoints::AddBot(const Transform& pos) {
  if (!prefabBot) throw std::runtime_error("prefabBot NOT FOUND. Please config it again!!!");
  bots.emplace_back(CopyTo(*prefabBot, GetTransform(), pos));
}
