#pragma once

#include "battle/messages.h"
#include "battle/spawning/placement.h"
#include "quillkit/subscriptions.h"

struct WaveData : ThemedCreep {
  int creepCount = 0;

  void Describe(engine::Fields& fields);
};

// Creeps that appear one by one around the wave's place. It ends when as many enemies have died, whoever's they were.
// The waves of a stage are the only children of one parent, in order.
class CreepWave final : public engine::Component {
 public:
  std::vector<WaveData> waveDatas;

  int TotalCreeps() const { return totalCreeps; }

  engine::Routine DoInit();
  engine::Routine DoDestroy() { return Placement::RemovePools(ThemedCreep::PrefabsOf(waveDatas)); }
  // `number` is what the wave is announced as; -1 stands for its own index.
  engine::Routine DoSpawn(int number = -1);

  // Posts the start of a wave, which opens the card pick.
  static engine::Routine Announce(int index, int creeps);

  // For editing: takes each entry's kind from the template that it resolves to.
  void UpdateWaveData();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnDeathHandle(const MessageAttack& msg);

  std::vector<Ref<Character>> SpawnList() const;
  void SpawnNear(const Ref<Character>& prefab, Vec3 centre);

  // Shuffles the order of spawning.
  bool random = false;
  // For the whole wave.
  float timeToSpawn = 2;
  float minDistance = 2;
  float maxDistance = 8;

  int waveIndex = 1;
  int totalCreeps = 0;
  int dieCount = 0;
  EventID waveState = EventID::OnWaveInit;
  Subscriptions subscriptions;
};
