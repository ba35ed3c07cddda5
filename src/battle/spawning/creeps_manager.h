#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

class CharactersContainer;
class CreepWave;
class CreepZone;

// The root of a stage's enemies. It prepares the containers, waves and zones below it, limits how many enemies are
// about at once, and runs the waves one after another.
class CreepsManager final : public engine::Component {
 public:
  static inline Static<Ref<CreepsManager>> instance;

  // The points that bonus targets patrol between.
  static const std::vector<Vec3>& MissionPoints() { return instance->missionPoints; }
  static int TotalWaves() { return static_cast<int>(instance->waves.size()); }
  static int TotalCreepsInContainers();
  static int TotalCreepsInWaves();
  static int TotalCreepsInZones();
  static int CreepsOnScreen() { return instance ? instance->creepsOnScreen : 0; }
  static bool ValidToChasing() { return std::ssize(instance->creepsInChasing) < instance->totalOfCreepsOnChasing; }
  static bool ValidToSpawning() { return instance->creepsOnScreen < instance->totalOfCreepsOnScreen; }

  // The weapons of the containers' units, once `DoInit` has run.
  std::vector<WeaponType> weaponTypes;

  engine::Routine DoInit();
  engine::Routine DoDestroy();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInitHandle(const SceneObject& unit);
  void OnDeathHandle(const MessageAttack& msg);
  void OnEnemyChaseInRangeHandle(const MessageEnemyChase& msg);
  void OnEnemyChaseOutRangeHandle(const MessageEnemyChase& msg) { std::erase(creepsInChasing, msg.source); }
  void OnWaveEndHandle(int endedIndex);
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  // The waves are this component's only routines, so stopping all of those stops them.
  void StartWave(int index);
  engine::Routine DoSpawn(int index);

  int totalOfCreepsOnChasing = 20;
  int totalOfCreepsOnScreen = 40;
  Ref<Transform> missionPointsTf;
  std::string enemyTag;

  std::vector<Ref<CharactersContainer>> containers;
  std::vector<Ref<CreepZone>> zones;
  std::vector<Ref<CreepWave>> waves;
  std::vector<Vec3> missionPoints;
  std::vector<Ref<SceneObject>> creepsInChasing;
  int creepsOnScreen = 0;
  // The number of the latest wave; in the endless stage it goes on past the last.
  int waveIndex = 0;
  Subscriptions subscriptions;
};
