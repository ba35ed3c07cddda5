/*
 * Follows a match through its states on simulated time: what Ready announces, how pausing and
 * winning treat the clock, what a result adds to the player's record, and how a stage is loaded.
 * Most tests move GameStateManager directly and let RunSeconds carry out the delayed steps.
 * StageLoading goes through LoadGameContent instead and reads scene files from a content folder in
 * which only the scenes are the test's own.
 */
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/ui/inspection.h"
#include "match/game_statistics_manager.h"
#include "match/load_game_content.h"
#include "match/touch_panel_event_script.h"
#include "support/battle_test.h"
#include "ui/notices/ui_toast.h"

using namespace engine;

namespace {

using GameCore = BattleTest;

TEST_F(GameCore, ReadyCarriesTheStagesTotalsAndABonusStagesTime) {
  Config().SetTimeForBonusStage(45);
  Load({.waves = Wave(2) + "," + Wave(3),
        .enemies = R"({"template": "stages/zone", "children": [{"name": "A"}], "components": {
            "CreepZone": {"zoneDatas": [{"unitType": "Enemy_Hand", "creepPos": ["A"]}]}}},
          {"template": "stages/container", "children": [{"name": "A"}], "components": {
            "CharactersContainer": {"spawnPoints": ["A"]}}})",
        .mode = "Bonus"});
  MessageGSReady ready;
  // The cast throws if a change carries data of another type, so this listener suits only the step
  // straight to Ready.
  GameStateManager::OnStateChanged.Add(
      nullptr, [&](GameState, GameState, const StateData& data) { ready = std::any_cast<MessageGSReady>(data); });
  GameCoreManager::PlayNormal();
  // 2 and 3 from the waves, one from the zone and one from the container.
  EXPECT_EQ(ready.totalEnemy, 7);
  EXPECT_EQ(ready.totalWave, 2);
  EXPECT_EQ(ready.totalTime, 45);
}

TEST_F(GameCore, APauseStopsTimeAndATapBringsBackTheScaleItHad) {
  GameStateManager::Play();
  Time::SetScale(0.25f);
  GameStateManager::Pause();
  EXPECT_EQ(Time::Scale(), 0);
  TouchPanelEventScript::OnPointerDownHandle(kZero);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  EXPECT_EQ(Time::Scale(), 0.25f);

  GameStateManager::Idle();
  TouchPanelEventScript::OnPointerDownHandle(kZero);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Idle);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameCore, AWinCompletesASecondLaterUnlessTheStateHasMovedOn) {
  GameStateManager::WaitComplete();
  RunSeconds(0.9);
  // The win is 0.9 seconds old here. The next 0.2 pass the point at which it would complete, and
  // the newer state must not be overruled.
  GameStateManager::WaitGameOver();
  RunSeconds(0.2);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);

  Input::PressKey(Key::Equals);
  RunSeconds(1.1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
}

using Statistics = BattleTest;

TEST_F(Statistics, StreaksCountFromOneAndNeedNoDebugPanel) {
  // A first loss reads 1, and each result clears the other streak, so the win after two losses
  // gives 1 and 0.
  const struct {
    bool isWon;
    int wins, losses;
  } runs[] = {{false, 0, 1}, {false, 0, 2}, {true, 1, 0}, {true, 2, 0}, {false, 0, 1}};
  const std::int64_t timeBefore = User().TotalTimePlay();
  for (const auto& [isWon, wins, losses] : runs) {
    GameStateManager::Play();
    // Each run counts in whole seconds: 1.2 adds 1, so five runs add 5, not 6.
    RunSeconds(1.2);
    isWon ? GameStateManager::WaitComplete() : GameStateManager::WaitGameOver();
    isWon ? GameStateManager::Complete() : GameStateManager::GameOver();
    EXPECT_EQ(User().WinStreak(), wins);
    EXPECT_EQ(User().LoseStreak(), losses);
  }
  EXPECT_EQ(User().level, 2);
  EXPECT_EQ(User().TotalPlay(), 5);
  EXPECT_EQ(User().TotalWin(), 5);
  EXPECT_EQ(User().TotalTimePlay(), timeBefore + 5);
  EXPECT_EQ(DataManager::CurrentStage()->totalFail, 3);
}

TEST_F(Statistics, AnEndlessRunIsNoLoss) {
  User().SetWinStreak(3);
  Play({.mode = "Endless"});
  // Losing the only soldier ends the run, yet neither streak moves, where a normal loss would
  // leave 0 and 1.
  Kill(Soldier());
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  EXPECT_EQ(User().WinStreak(), 3);
  EXPECT_EQ(User().LoseStreak(), 0);
}

// The game's content, with scenes of the test's own.
class StageLoading : public BattleTest {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = options.dataDir / "content";
    std::filesystem::create_directories(folder / "scenes");
    // Links everything but the scenes, and reads options.contentDir before it is redirected below.
    // BattleTest::SetUp comes last, so that it starts with the new folder.
    for (const std::filesystem::path& entry : std::filesystem::directory_iterator(options.contentDir)) {
      if (entry.filename() != "scenes") std::filesystem::create_symlink(entry, folder / entry.filename());
    }
    // Well-formed JSON; it is the component's name that makes the load fail.
    ReplaceFile(folder / "scenes/broken.json", R"({"objects": [{"name": "A", "components": {"Nonsense": {}}}]})");
    ReplaceFile(folder / "scenes/field.json", R"({"objects": [
      {"name": "Arena", "components": {"NavMeshSurface": {"outline": [[15, -15], [15, 15], [-15, 15], [-15, -15]]}}},
      {"template": "stages/rig", "children": [{"name": "Enemies/Waves", "children": [)" +
                                                  Wave(3, 6) + "]}]}]}");
    options.contentDir = folder;
    BattleTest::SetUp();
  }

  // True when the load reports success.
  bool LoadScene(const std::string& id) {
    const auto stage = std::make_shared<StageData>();
    stage->id = id;
    bool isDone = false;
    GameStateManager::LoadGame();
    // A failed load also ends in Idle but never calls back, so isDone is what tells the two apart.
    LoadGameContent::PrepairDataToPlay(stage, [&] {
      isDone = true;
      GameStateManager::Idle();
    });
    EXPECT_TRUE(RunUntil([] { return GameStateManager::IsIn(GameState::Idle); }, 5));
    return isDone;
  }

  static bool CanRead(std::string_view part) {
    return std::ranges::any_of(ReadableTexts(), [part](const std::string& text) { return Contains(text, part); });
  }
};

TEST_F(StageLoading, AStageLeftInMidFightIsReplacedByAFreshOne) {
  User().SetUpgradeSquad(3);
  // The second round loads over what the first left behind: a fight under way, with a dead soldier
  // and a dead enemy. The counts of scenes, squad and pool must come out the same.
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(LoadScene("field"));
    EXPECT_EQ(Scenes::Count(), 2);
    EXPECT_EQ(Scenes::Active().name, "field");
    EXPECT_EQ(AlliesManager::AllyCount(), 3);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(ObjectPool::CountPooled(Prefab(UnitType::Enemy_Hand)), 3);

    const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
    Begin();
    ASSERT_TRUE(AwaitEnemies(3));
    ASSERT_TRUE(AwaitCount(hits, 2, 5));
    Kill(Soldier());
    Kill(*Enemies()[0]);
  }
}

TEST_F(StageLoading, AMissingOrBrokenSceneIsReportedAndTheNextLoadWorks) {
  ASSERT_TRUE(LoadScene("field"));
  for (const char* id : {"missing", "broken"}) {
    // Drops what earlier loads logged, so the count of one belongs to this load.
    logLines.clear();
    EXPECT_FALSE(LoadScene(id));
    RunSeconds(1);
    EXPECT_EQ(Logged(fmt::format("{}.json", id)), 1);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
    EXPECT_TRUE(CanRead("ERROR #NotFound"));
    EXPECT_EQ(Scenes::Count(), 1);

    // The failed load left no stage to play, so this leads back to loading and not into a battle.
    GameCoreManager::PlayNormal();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LoadGame);
  }
  EXPECT_TRUE(LoadScene("field"));
}

}  // namespace
