#include "battle/spawning/creep_wave.h"

#include "battle/squad/allies_manager.h"
#include "battle/units/enemy.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr float kSpawnSearchRadius = 20;
// However far the endless stage has gone.
constexpr int kMostOfOneKind = 10'000;

// Every creep must appear somewhere, or the stage could never be won.
Vec3 SpawnPointNear(Vec3 candidate, Vec3 centre) {
  for (const Vec3 point : {candidate, centre}) {
    if (const auto onMesh = NavMesh::SamplePosition(point, kSpawnSearchRadius)) return *onMesh;
  }
  const Vec3 squad = AlliesManager::instance->Centre();
  return NavMesh::SamplePosition(squad, kSpawnSearchRadius).value_or(squad);
}

}  // namespace

void WaveData::Describe(Fields& fields) {
  fields("unitType", unitType).Required();
  fields("creepCount", creepCount).Required();
}

void CreepWave::Describe(Fields& fields) {
  fields("waveDatas", waveDatas);
  fields("random", random);
  fields("timeToSpawn", timeToSpawn);
  fields("minDistance", minDistance);
  fields("maxDistance", maxDistance);
}

void CreepWave::OnEnable() {
  totalCreeps = 0;
  for (const WaveData& entry : waveDatas) totalCreeps += entry.creepCount;
  waveState = EventID::OnWaveInit;
  // Late, so that everybody else has counted a death before it can end the wave.
  subscriptions.Listen(EventID::OnDeath, this, &CreepWave::OnDeathHandle, DispatcherType::Late);
}

Routine CreepWave::DoInit() {
  co_await NextFrame();
  waveIndex = GetTransform().SiblingIndex();
  for (const WaveData& entry : waveDatas) ObjectPool::CreatePool(entry.CreepPrefab(), entry.creepCount);
}

Routine CreepWave::DoSpawn(int number) {
  std::vector<Ref<Character>> creeps = SpawnList();
  if (creeps.empty()) co_return;
  totalCreeps = static_cast<int>(creeps.size());
  const float interval = timeToSpawn / static_cast<float>(totalCreeps);
  co_await Seconds(interval);
  if (random) Random::Shuffle(creeps);
  const int index = number == -1 ? waveIndex : number;
  co_await Announce(index, totalCreeps);

  const Vec3 centre = GetTransform().Position();
  for (std::size_t i = 0; i < creeps.size(); ++i) {
    co_await Placement::AwaitRoom();
    co_await Seconds(interval);
    if (i == 0) {
      waveState = EventID::OnWaveStart;
      dieCount = 0;
    }
    SpawnNear(creeps[i], centre);
  }
}

Routine CreepWave::Announce(int index, int creeps) {
  // A pause stops time only from the next frame, and a pick opened over it would leave time stopped for good.
  while (GameStateManager::IsIn(GameState::Pause)) co_await NextFrame();
  PostEvent(EventID::OnWaveStart, WaveInfo{index, creeps});
}

std::vector<Ref<Character>> CreepWave::SpawnList() const {
  const double scale = EndlessFactor(DataManager::GameConfig().EndlessTotalScale());
  std::vector<Ref<Character>> creeps;
  for (const WaveData& entry : waveDatas) {
    if (entry.creepCount <= 0) continue;
    // A scale below 1 must not empty the wave, which would then never end.
    creeps.insert(creeps.end(), std::clamp(Saturate(scale * entry.creepCount), 1, kMostOfOneKind), entry.CreepPrefab());
  }
  return creeps;
}

void CreepWave::SpawnNear(const Ref<Character>& prefab, Vec3 centre) {
  const Vec3 point = SpawnPointNear(centre + Placement::RandomOffset(minDistance, maxDistance), centre);
  Character& creep = ObjectPool::Spawn(prefab, GetTransform());
  creep.GetTransform().SetPosition(point);
  // It appears face down, and springs up as it turns to its target.
  creep.GetTransform().SetForward(-kUp);
  creep.Init();
}

void CreepWave::OnDeathHandle(const MessageAttack& msg) {
  if (waveState != EventID::OnWaveStart || !msg.IsVictimTagged(kEnemyTag) || ++dieCount < totalCreeps) return;
  waveState = EventID::OnWaveEnd;
  PostEvent(EventID::OnWaveEnd, int{waveIndex});
}
