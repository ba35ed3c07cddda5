#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

class Character;

// Enemies at hand-placed points, released one by one when the squad trips their trigger.
class CharactersContainer final : public engine::Component {
 public:
  Ref<Character> unitPrefab;
  // Children of the container.
  std::vector<Ref<Transform>> spawnPoints;

  int TotalUnit() const { return totalUnit; }
  WeaponType GetWeaponType() const;

  engine::Routine DoInit();
  engine::Routine DoDestroy();
  void SpawnAllCreeps() { StartRoutine(DoSpawn()); }

  // For editing a stage. The first child is the trigger, and no spawn point.
  void GetSpawnPoint();
  void GetSpawnPointCircle();
  void InitTest();
  void ClearTest();

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnZoneSpawnHandle(const SceneObject& container);
  engine::Routine DoSpawn();

  int poolNumber = 10;
  float rangeForCircle = 1;

  int totalUnit = 0;
  bool isSpawning = false;
  Subscriptions subscriptions;
};
