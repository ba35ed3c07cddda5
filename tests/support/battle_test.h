#pragma once

#include <gmock/gmock.h>

#include "battle/health/health_controller.h"
#include "battle/spawning/creeps_manager.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/weapons/weapon_controller.h"
#include "data/data_manager.h"
#include "data/theme_manager.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scenes.h"
#include "match/game_core_manager.h"
#include "quillkit/object_pool.h"
#include "support/game_test.h"

// The game's own managers, units and stage rig, with a joystick and the notices but no screens: a test requests the
// states itself. So that no test rests on the balance, nobody dies until a test gives their kind less health.
class BattleTest : public GameTest {
 protected:
  static constexpr float kEndlessHealth = 1e9f;
  // The arena is a square about the origin.
  static constexpr float kArenaReach = 20;

  void SetUp() override {
    Start();
    LoadObjects(R"([{"template": "managers/data"}, {"template": "managers/game_state"}, {"template": "managers/battle"},
      {"name": "Match", "components": {"GameCoreManager": {}, "GameStatisticsManager": {}, "LoadGameContent": {}}},
      {"name": "Interface", "layer": "UI", "children": [
        {"name": "Camera", "position": [0, 0, -50], "components": {"Camera": {"orthographic": true, "orthographicSize": 10}}},
        {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}, "UIManager": {},
          "InputManager": {"dragAnchorImg": "Anchor", "dragPointImg": "Knob"}}, "children": [
          {"name": "Anchor", "components": {"RectTransform": {}, "Image": {}}},
          {"name": "Knob", "components": {"RectTransform": {}, "Image": {}}},
          {"template": "ui/notice_bar"}, {"template": "ui/message_box"}]}]}])");
    RunFrames();
    ThemeManager::Load();
    Config() = {};
    for (int kind = 0; kind < static_cast<int>(UnitType::Pickup_Ally); ++kind) {
      if (Prefab(UnitType(kind))) SetHealth(UnitType(kind), kEndlessHealth);
    }
    WeaponOf(UnitType::Normal_0).attackRange = 20;
    WeaponOf(UnitType::Enemy_Hand).attackRange = 2;
    Prefab(UnitType::Enemy_Hand)->GetComponent<engine::NavMeshAgent>()->speed = 3;
  }

  // Each is a list of JSON objects without its brackets.
  struct Stage {
    std::string waves{};
    // Zones and containers.
    std::string enemies{};
    std::string patrol{};
    std::string others{};
    std::string mode = "Normal";
  };

  // Loads the stage and sets its battle up, as far as `Idle`.
  void Load(const Stage& stage) {
    GameStateManager::LoadGame();
    engine::Scenes::LoadText(
        "stage", fmt::format(R"({{"objects": [
      {{"name": "Arena", "components": {{"NavMeshSurface": {{"outline": [[{0}, -{0}], [{0}, {0}], [-{0}, {0}], [-{0}, -{0}]]}}}}}},
      {{"template": "stages/rig", "components": {{"GameModeManager": {{"gameMode": "{1}"}}}}, "children": [
        {{"name": "Squad", "components": {{"AlliesManager": {{"speed": 6, "radius": 1.5}}}}}},
        {{"name": "Squad/Radar", "components": {{"SphereCollider": {{"radius": 11}}}}}},
        {{"name": "Enemies", "children": [
          {{"name": "Waves", "children": [{2}]}}, {{"name": "Patrol", "children": [{3}]}}, {{"name": "Placed", "children": [{4}]}}]}}]}},
      {{"name": "Others", "children": [{5}]}}]}})",
                             kArenaReach, stage.mode, stage.waves, stage.patrol, stage.enemies, stage.others));
    engine::Scenes::SetActive(1);
    RunToEnd(GameCoreManager::LoadAll());
    GameStateManager::Idle();
  }
  void Load() { Load(Stage()); }

  static void Begin() {
    GameCoreManager::PlayNormal();
    GameStateManager::Play();
  }

  void Play(const Stage& stage) {
    Load(stage);
    Begin();
  }
  void Play() { Play(Stage()); }

  void RunToEnd(engine::Routine routine) {
    const engine::RoutineHandle running = Named<GameCoreManager>("Match").StartRoutine(std::move(routine));
    ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }, 15));
  }

  // A wave of fist fighters that takes a moment to spawn.
  static std::string Wave(int count, float z = 12) {
    return fmt::format(R"({{"template": "stages/wave", "name": "Wave{0}", "position": [0, 0, {1}], "components": {{
      "CreepWave": {{"timeToSpawn": 0.2, "waveDatas": [{{"unitType": "Enemy_Hand", "creepCount": {0}}}]}}}}}})",
                       count, z);
  }

  static GameConfig& Config() { return DataManager::GameConfig(); }
  static AlliesManager& Squad() { return *AlliesManager::instance.Value(); }
  static AllyController& Soldier(int index = 0) { return *AlliesManager::Allies().at(index); }

  static Ref<Character> Prefab(UnitType kind) {
    if (const Ref<Character> ally = ThemeManager::GetAllyPrefab(kind)) return ally;
    return ThemeManager::GetCreepPrefab(kind);
  }
  static HealthController& HealthOf(const engine::Component& unit) { return *unit.GetComponent<HealthController>(); }
  // These two change the template, and so the copies made from here on.
  static void SetHealth(UnitType kind, float health) { HealthOf(*Prefab(kind)).startHP = health; }
  static AttackData& WeaponOf(UnitType kind) {
    return Prefab(kind)->GetComponentInChildren<WeaponController>()->attackData;
  }

  static Character& SpawnEnemy(UnitType kind, Vec3 position) {
    ObjectPool::CreatePool(Prefab(kind));
    Character& enemy = ObjectPool::Spawn(Prefab(kind), position);
    enemy.Init();
    return enemy;
  }

  // Those that are alive, awake or not.
  static std::vector<Ref<Character>> Enemies(UnitType kind = UnitType::Enemy_Hand) {
    std::vector<Ref<Character>> enemies = ObjectPool::GetSpawned(Prefab(kind));
    std::erase_if(enemies, [](const Ref<Character>& enemy) { return HealthOf(*enemy).Health() <= 0; });
    return enemies;
  }
  bool AwaitEnemies(int count, double seconds = 3) {
    return RunUntil([count] { return CreepsManager::CreepsOnScreen() == count; }, seconds);
  }

  static void Hit(const engine::Component& victim, float damage) {
    PostEvent(EventID::OnAttack, MessageAttack{.victim = victim.Object(), .damage = damage});
  }
  static void Kill(const engine::Component& victim) { Hit(victim, 1e30f); }
  static void KillEnemies() {
    for (const Ref<Character>& enemy : Enemies()) Kill(*enemy);
  }

  // Without its radar the squad finds no targets.
  void HoldFire() { Named("Radar").SetActive(false); }

  // Pushes the stick up until the squad's centre has passed `z`.
  void WalkTo(float z) {
    engine::Input::PointerDown({270, 300});
    engine::Input::PointerMove({270, 500});
    EXPECT_TRUE(RunUntil([z] { return Squad().Centre().z >= z; }, 15));
    engine::Input::PointerUp({270, 500});
    RunFrames();
  }

  // The payloads of the event from now on, for as long as the application runs.
  template <class T>
  static std::vector<T>& Record(EventID event) {
    const auto heard = std::make_shared<std::vector<T>>();
    RegisterListener(event, {nullptr, [heard](Payload payload) {
                               if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
                                 heard->emplace_back(payload.As<SceneObject>());
                               } else {
                                 heard->push_back(payload.As<T>());
                               }
                             }});
    return *heard;
  }

  template <class T>
  bool AwaitCount(const std::vector<T>& heard, std::size_t count, double seconds) {
    return RunUntil([&] { return heard.size() >= count; }, seconds);
  }
};
