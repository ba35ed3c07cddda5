/*
 * Checks when and where enemies and pickups appear: in waves that follow one another, in zones and
 * containers that wait for the squad, and from a spawner with limits. Each test describes its
 * stage as JSON text, starts it with Play() and then clears creeps, walks into triggers or changes
 * the game state. The outcome is read from the creeps present, from recorded events and, for
 * waves, from a string that logs each announcement in order.
 */
#include "battle/items/interact_ally.h"
#include "battle/spawning/creep_wave.h"
#include "support/battle_test.h"

using namespace engine;
using testing::ElementsAre;
using enum UnitType;

namespace {

class Waves : public BattleTest {
 protected:
  // The listener is in place before a test calls Play(), so the very first wave is logged too. Two
  // waves of 2 and 3 creeps read "0:2 1:3 ", with a space after each entry.
  void SetUp() override {
    BattleTest::SetUp();
    RegisterListener(EventID::OnWaveStart, {nullptr, [this](const WaveInfo& wave) {
                                              announced += fmt::format("{}:{} ", wave.index, wave.totalCreeps);
                                            }});
  }

  void ClearWaveOf(int creeps) {
    // A failed assertion leaves this helper but not the calling test, so the kill is skipped and
    // the test goes on to its own checks.
    ASSERT_TRUE(AwaitEnemies(creeps));
    KillEnemies();
  }

  // "<index>:<creeps>" for each.
  std::string announced;
};

TEST_F(Waves, FollowOneAnotherToTheLast) {
  const auto& ended = Record<int>(EventID::OnWaveEnd);
  Play({.waves = Wave(2) + "," + Wave(3)});
  ClearWaveOf(2);
  ClearWaveOf(3);
  RunSeconds(1);
  EXPECT_EQ(announced, "0:2 1:3 ");
  EXPECT_THAT(ended, ElementsAre(0, 1));
}

TEST_F(Waves, SpawnOnlyInPlayAndWhileThereIsRoom) {
  Play({.waves = Wave(2)});
  // The squad must not shoot, or it would make room among the creeps and spoil the count below.
  HoldFire();
  GameStateManager::InitWave();
  RunSeconds(1.5);
  EXPECT_EQ(CreepsManager::CreepsOnScreen(), 0);

  while (CreepsManager::ValidToSpawning()) SpawnEnemy(Enemy_Melee_Bat, {0, 0, -18});
  GameStateManager::Play();
  RunSeconds(1.2);
  EXPECT_TRUE(Enemies().empty());
  // Enemies() without a kind does not list the bats that fill the field. One dead bat frees one
  // place, so one of the wave's two creeps may come in and the other has to wait.
  Kill(*Enemies(Enemy_Melee_Bat)[0]);
  RunSeconds(1.2);
  EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(Waves, AnEarlyCardPickIsAnnouncedFromTheThirdLevelOn) {
  Config().SetSelecteSkillAtStart(1);
  User().level = 2;
  Play({.waves = Wave(1) + "," + Wave(2)});
  ASSERT_TRUE(AwaitEnemies(1));
  User().level = 3;
  KillEnemies();
  ClearWaveOf(2);
  // The pick is announced as index -1 with 0 creeps. It is missing before the first wave, played
  // at level 2, and comes before the second because the level was raised to 3 before the first one
  // ended.
  EXPECT_EQ(announced, "0:1 -1:0 1:2 ");
}

TEST_F(Waves, EndlessWavesRepeatFromTheCheckpointAndGrowWithIt) {
  Config().SetEndlessWaveCheckpoint(2);
  User().endlessCheckpoint = 1;
  Play({.waves = Wave(3) + "," + Wave(2), .mode = "Endless"});
  // The index picks the list entry in turn: 1 takes the wave of 2, 2 the wave of 3, 3 the wave of
  // 2 again. The plain sizes 2, 3, 2, 3 must have grown to 2, 4, 3, 6, and the last index reached
  // is stored as the checkpoint.
  for (const int creeps : {2, 4, 3, 6}) ClearWaveOf(creeps);
  EXPECT_EQ(announced, "1:2 2:4 3:3 4:6 ");
  EXPECT_EQ(User().endlessCheckpoint, 4);
}

TEST_F(Waves, TheHighestCheckpointStillGivesAWaveThatCanBeSpawned) {
  // At the top of the int range, one more step or any growth in the wave's size could overflow,
  // yet creeps must still appear.
  User().endlessCheckpoint = INT_MAX;
  Play({.waves = Wave(1), .mode = "Endless"});
  EXPECT_TRUE(AwaitEnemies(3));
}

TEST_F(Waves, AShrinkingEndlessWaveKeepsOneCreep) {
  // A scale below 1 shrinks the three creeps further with each checkpoint; after ten the size must
  // stop at one instead of rounding down to an empty wave.
  Config().SetEndlessTotalScale(0.5f);
  User().endlessCheckpoint = 10;
  Play({.waves = Wave(3), .mode = "Endless"});
  EXPECT_TRUE(AwaitEnemies(1));
}

TEST_F(Waves, CreepsWithNoGroundUnderThemAppearNearTheWaveOrElseNearTheSquad) {
  Play({.waves = R"({"template": "stages/wave", "position": [0, 0, 30], "components": {"CreepWave": {"timeToSpawn": 0.1,
      "minDistance": 100, "maxDistance": 101, "waveDatas": [{"unitType": "Enemy_Hand", "creepCount": 1}]}}},)" +
                 Wave(1, 500)});
  // The first wave asks for a spot at least 100 away, where the arena has no ground, so its creep
  // must stand near the arena's reach. The creep of the second must stand near the squad at 0.
  for (const float z : {kArenaReach, 0.0f}) {
    ASSERT_TRUE(AwaitEnemies(1));
    EXPECT_LT(Distance(Enemies()[0]->Position(), {0, 0, z}), 1.5f);
    KillEnemies();
  }
}

TEST_F(Waves, AWaitingWaveKeepsQuietThroughAPauseAndEndsWithTheQuit) {
  Play({.waves = Wave(1)});
  // The pause comes before the wave has announced itself, so any entry in the log would mean that
  // it started while paused or after the quit.
  GameStateManager::Pause();
  // An advert that closes sets the time going again, whatever the state.
  Time::SetScale(1);
  RunSeconds(0.5);
  GameStateManager::LoadGame();
  RunSeconds(0.5);
  EXPECT_EQ(announced, "");
}

TEST_F(Waves, NoneStartsWhenTheDeathThatEndsAWaveAlsoEndsTheBattle) {
  // The battle ends inside the death event itself, before the wave's end can lead on to the next
  // one.
  RegisterListener(EventID::OnDeath, {nullptr, [](Payload) { GameStateManager::WaitComplete(); }});
  Play({.waves = Wave(1) + "," + Wave(2)});
  ClearWaveOf(1);
  RunSeconds(0.5);
  EXPECT_EQ(announced, "0:1 ");
}

class PlacedEnemies : public BattleTest {
 protected:
  // Three creeps far up the arena, and a trigger that begins at `triggerZ`.
  static std::string Zone(bool areSleeping, float triggerZ) {
    // The box is 20 deep and centred 10 beyond triggerZ, so its near face lies at triggerZ: 7
    // gives a trigger from 7 to 27. Doubled braces are literal ones for fmt. A and B are due after
    // 0.1 seconds, C half a second later.
    return fmt::format(R"({{"template": "stages/zone", "components": {{
        "BoxCollider": {{"center": [0, 1, {}], "size": [40, 4, 20]}},
        "CreepZone": {{"initAtStart": {}, "delayToInit": 0.1, "delayToNextData": 0.5, "zoneDatas": [
          {{"unitType": "Enemy_Hand", "creepPos": ["A", "B"]}}, {{"unitType": "Enemy_Hand", "creepPos": ["C"]}}]}}}},
      "children": [{{"name": "A", "position": [-3, 0, 15]}}, {{"name": "B", "position": [0, 0, 15]}},
                   {{"name": "C", "position": [3, 0, 15]}}]}})",
                       triggerZ + 10, areSleeping);
  }
};

TEST_F(PlacedEnemies, AZonesCreepsSleepUnhurtUntilTheSquadEntersThenFightAndFall) {
  SetHealth(Enemy_Hand, 1);
  Play({.enemies = Zone(true, 7)});
  EXPECT_EQ(CreepsManager::TotalCreepsInZones(), 3);
  RunSeconds(2);
  // Not even a lost battle that is taken up again wakes them.
  GameStateManager::WaitGameOver();
  GameStateManager::Play();
  Soldier().Init();
  RunSeconds(4);
  // Sleeping creeps must shrug off even this, so all three are still there, unmoved at 15 and
  // without a target.
  KillEnemies();
  ASSERT_EQ(Enemies().size(), 3u);
  for (const Ref<Character>& creep : Enemies()) {
    EXPECT_NEAR(creep->Position().z, 15, 0.01f);
    EXPECT_FALSE(creep->target);
  }

  const auto& deaths = Record<MessageAttack>(EventID::OnDeath);
  WalkTo(7);
  EXPECT_TRUE(AwaitCount(deaths, 3, 15));
  EXPECT_EQ(CreepsManager::CreepsOnScreen(), 0);
}

TEST_F(PlacedEnemies, CreepsPlacedAfterTheSquadHasEnteredAreWokenEachOnce) {
  const auto& woken = Record<Ref<SceneObject>>(EventID::OnInit);
  // A trigger from -5 to 15 already contains the squad at the start. The ally spawned next enters
  // it as well while creeps are still being placed, which must not wake any of them a second time.
  Play({.enemies = Zone(true, -5)});
  ASSERT_TRUE(Enemies().empty());
  Squad().SpawnAlly(kZero, 0, 1);
  RunSeconds(3);
  ASSERT_EQ(Enemies().size(), 3u);
  for (const Ref<Character>& creep : Enemies())
    EXPECT_EQ(std::ranges::count(woken, Ref<SceneObject>(creep->Object())), 1);
}

TEST_F(PlacedEnemies, AHiddenZoneShowsNothingUntilItIsEntered) {
  Play({.enemies = Zone(false, 5)});
  RunSeconds(1.5);
  EXPECT_TRUE(Enemies().empty());
  WalkTo(5);
  EXPECT_TRUE(AwaitEnemies(3));
}

TEST_F(PlacedEnemies, AContainerReleasesItsActivePointsOnceWhenItsTriggerIsTripped) {
  SetHealth(Enemy_Hand, 1);
  // The trigger sphere of radius 4 around 10 begins at 6, where the walk ends. Point B is
  // inactive, so two creeps are expected although three points are listed.
  Play({.enemies = R"({"template": "stages/container", "name": "Barn", "position": [0, 0, 10], "components": {
      "CharactersContainer": {"unitPrefab": "@units/toys/enemy_hand", "poolNumber": 1, "spawnPoints": ["A", "B", "C"]}},
    "children": [{"name": "Trigger", "components": {"SphereCollider": {"radius": 4}}},
      {"name": "A", "position": [-2, 0, 6]}, {"name": "B", "active": false}, {"name": "C", "position": [2, 0, 6]}]})"});
  EXPECT_EQ(CreepsManager::TotalCreepsInContainers(), 2);
  const auto& released = Record<Ref<SceneObject>>(EventID::OnInit);
  const auto& deaths = Record<MessageAttack>(EventID::OnDeath);
  RunSeconds(0.5);
  EXPECT_TRUE(released.empty());

  WalkTo(6);
  // Asks the same container to release again after it was tripped; the count of two shows that
  // this has no effect.
  PostEvent(EventID::OnZoneSpawn, Named("Barn"));
  EXPECT_TRUE(AwaitCount(deaths, 2, 15));
  EXPECT_EQ(released.size(), 2u);
}

TEST_F(PlacedEnemies, PickupsDropOnlyForASmallSquadAndUpToTheirLimit) {
  User().SetUpgradeSquad(2);
  Play({.others = R"({"name": "Drops", "components": {"IntervalSpawner": {
      "interval": 0.1, "maxSpawn": 3, "maxSpawnOnScreen": 1, "minDistance": 10, "maxDistance": 12}}})"});
  const auto dropped = [&] { return Named("Drops").GetComponentsInChildren<InteractAlly>().size(); };
  RunSeconds(0.5);
  EXPECT_EQ(dropped(), 0u);
  Kill(Soldier());
  // At an interval of 0.1 a second has room for about ten drops, so stopping at three shows that
  // maxSpawn holds. Before the kill, two soldiers were already too many for any drop.
  RunSeconds(1);
  EXPECT_EQ(dropped(), 3u);
}

TEST_F(PlacedEnemies, TheThemeDecidesTheTemplateOfAKind) {
  const Ref<Character> normal = Prefab(Enemy_Hand);
  ThemeManager& themes = *ThemeManager::instance.Value();
  themes.currentTheme = ThemeType::Among;
  ThemeManager::Load();
  EXPECT_NE(Prefab(Enemy_Hand), normal);
  EXPECT_EQ(Prefab(Enemy_Hand)->unitType, Enemy_Hand);
  EXPECT_FALSE(ThemeManager::GetCreepPrefab(Normal_0));

  // With no themes left Load() throws. Afterwards the pickup lookup gives null, while creep
  // templates can still be found.
  themes.themes.clear();
  EXPECT_THAT(ThemeManager::Load, testing::ThrowsMessage<std::runtime_error>("Cannot found theme 'Among'"));
  EXPECT_FALSE(ThemeManager::GetPickupAllyPrefab(Pickup_Ally));
  EXPECT_TRUE(Prefab(Enemy_Hand));
}

}  // namespace
