#pragma once

#include "battle/messages.h"
#include "battle/spawning/placement.h"
#include "quillkit/subscriptions.h"

namespace engine {
class BoxCollider;
}

struct ZoneData : ThemedCreep {
  std::string name = "Zone Name";
  // Children of the zone.
  std::vector<Ref<Transform>> creepPos;

  void Describe(engine::Fields& fields);
};

// A trigger that the squad can trip once play has begun.
class SquadTrigger : public engine::Component {
 public:
  // Enabled for as long as it waits for the squad.
  virtual engine::Collider& Volume() const = 0;

  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  virtual void OnSquadEntered() = 0;

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  Subscriptions subscriptions;
};

// Enemies at hand-placed points, guarded by a box. They either stand asleep until the squad enters it, or appear then.
class CreepZone final : public SquadTrigger {
 public:
  std::vector<ZoneData> zoneDatas;

  int TotalOfCreeps() const;

  engine::Routine DoInit();
  engine::Routine DoDestroy();

  // For editing a stage.
  void UpdateZoneData();
  void InitTest();
  void ClearTest();

  void Describe(engine::Fields& fields) override;
  void Validate() const override;
  void OnEnable() override;
  void OnStart() override;

 private:
  engine::Collider& Volume() const override;
  void OnSquadEntered() override;

  engine::Routine DOSpawn(float delay);
  engine::Routine DoInitEnemy();
  // These two warn of an entry or a position that cannot be used.
  bool CanPlace(const ZoneData& entry) const;
  Ref<Character> Place(const ZoneData& entry, const Ref<Transform>& position);

  int totalCreep = 0;
  // Whether the creeps stand there, asleep, from the start.
  bool initAtStart = true;
  // Seconds between two creeps, and between two entries.
  float delayToInit = 0.1f;
  float delayToNextData = 1;
  Ref<engine::BoxCollider> colliderInit;

  // Placing has begun.
  bool isSpawn = false;
  // Waking has begun, or is not needed.
  bool isInitEnemy = false;
  engine::RoutineHandle placing;
  std::vector<Ref<Character>> allCreeps;
};

// Wakes a container the first time the squad enters its sphere.
class InteractZoneSpawn final : public SquadTrigger {
 public:
  // The container's object.
  Ref<SceneObject> zone;

  void Describe(engine::Fields& fields) override;

 private:
  engine::Collider& Volume() const override { return *coli; }
  void OnSquadEntered() override;

  Ref<engine::Collider> coli;
  bool isSpawn = false;
};
