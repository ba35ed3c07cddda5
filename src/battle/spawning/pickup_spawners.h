#pragma once

#include "battle/unit_type.h"
#include "quillkit/subscriptions.h"

// Drops ally pickups at random points around the stage's origin, for as long as the squad is small.
class IntervalSpawner final : public engine::Component {
 public:
  UnitType unitType = UnitType::Pickup_Ally;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { subscriptions.ListenToStates(this, &IntervalSpawner::OnGameStateChanged); }
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  engine::Routine DoSpawn();
  void Drop();

  float interval = 1.5f;
  int maxSpawn = 25;
  // The largest squad that still gets pickups.
  int maxSpawnOnScreen = 15;
  float minDistance = 3;
  float maxDistance = 12;

  Ref<SceneObject> itemPrefab;
  int totalSpawn = 0;
  engine::RoutineHandle spawnCoroutine;
  Subscriptions subscriptions;
};

// Ally pickups at hand-placed points.
class UnitsContainer final : public engine::Component {
 public:
  UnitType unitType = UnitType::Pickup_Ally;
  std::vector<Ref<Transform>> spawnPoints;

  int TotalUnit() const { return totalUnit; }
  void SpawnAllCreeps() { StartRoutine(DoSpawn()); }

  // For editing a stage.
  void GetSpawnPoint() { spawnPoints = GetTransform().Children(); }
  void GetSpawnPointCircle();
  void InitTest();
  void ClearTest();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Routine DoSpawn();

  bool initAtStart = false;

  Ref<SceneObject> unitPrefab;
  int totalUnit = 0;
};
