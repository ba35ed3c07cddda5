/*
 * Follows the game from launch to the main screen or the first play: the splash, the first start,
 * new and updated installs, remote settings, the update prompt and a failed load. Launch() loads
 * the scene without running a frame, so a test can change settings or break data before the
 * start-up code acts on them. Options such as the remote address have to be set before Launch()
 * instead.
 */
#include <fstream>
#include <thread>

#include "engine/platform/device.h"
#include "engine/ui/surfaces.h"
#include "engine/ui/text.h"
#include "match/game_core_manager.h"
#include "support/analytics_journal.h"
#include "ui/notices/popup_mes.h"
#include "ui/screens/screens_test.h"
#include "ui/ui_animation.h"
#include "ui/ui_manager.h"

using namespace engine;

using StartUp = ScreensTest;

namespace {

// Whether the panel's own picture fills the screen at full strength.
bool FillsTheScreen(const SceneObject& panel) {
  const SurfaceStack stack;
  for (const auto& [canvas, surfaces] : stack.Sheets()) {
    for (const Surface& surface : surfaces) {
      // Surfaces of other objects, and those without a graphic, say nothing about the panel's own
      // picture.
      if (surface.object != &panel || !surface.graphic) continue;
      const Rect view = canvas->View();
      // Both the surface's alpha and the picture's own must be full. Clipping the bounds to the
      // view lets a larger panel pass, while one that leaves a strip uncovered on a side fails.
      return surface.alpha * surface.graphic->color.a >= 1 && Intersection(surface.Bounds(), view).size == view.size;
    }
  }
  // A panel that draws nothing at all does not cover the screen.
  return false;
}

}  // namespace

// Every frame is shown to the player, the very first included, so none may let the stage or the in-game screen through.
TEST_F(StartUp, TheSplashCoversTheScreenFromTheFirstFrameUntilItLeaves) {
  const UIAnimation& splash = Named<UIAnimation>("Splash");
  // The purse's text serves as a probe: if it can be read, the in-game screen shows through. It is
  // taken before the first frame, which the loaded scene already allows.
  const std::string purse = Named("CoinCounter").FindChild("Purse/Label")->GetComponent<Text>()->PlainText();
  for (int frame = 1; frame <= 600; ++frame) {
    RunFrames();
    // Leaving is the successful end of the test. Running through all 600 frames, ten seconds'
    // worth, is the failure.
    if (splash.Status() == UIAnimStatus::IsAnimationHide) return;
    ASSERT_TRUE(FillsTheScreen(splash.Object())) << "frame " << frame;
    ASSERT_FALSE(Reads(purse)) << "frame " << frame;
  }
  FAIL() << "the splash never left";
}

TEST_F(StartUp, TheVeryFirstStartGoesStraightIntoPlayAndOnlyThatOne) {
  // The fixture switches the automatic play off, so it is turned on again before the first frame.
  DataManager::GameConfig().playAtFirstTime = 1;
  EXPECT_TRUE(Reaches(GameState::Play));
  EXPECT_EQ(DataManager::UserData()->VersionInstall(), UIManager::BundleVersion());
  EXPECT_EQ(DataManager::UserData()->VersionCurrent(), UIManager::BundleVersion());

  // Loads a second time in the same session with the setting still on: the game must now stay on
  // the main screen.
  GameStateManager::LoadGame();
  GoToMainScreen();
  EXPECT_FALSE(Reaches(GameState::Ready, 2));
}

TEST_F(StartUp, EachStartTellsWhetherTheGameIsNewOrUpdated) {
  const int build = UIManager::BundleVersion();
  // An installed version of 0 means a new player and is replaced by this build. An equal one is an
  // ordinary start. One build less is an update, which keeps the old installed version, while the
  // current version becomes this build in each case.
  const struct {
    int installed;
    std::vector<std::string> events, properties;
    int installedAfter;
  } cases[] = {
      {0, {"user_new", "open_app"}, {R"(Type{"value":"New"})"}, build},
      {build, {"open_app"}, {}, build},
      {build - 1, {"user_update", "open_app"}, {R"(Type{"value":"Update"})"}, build - 1},
  };
  AnalyticsJournal journal;
  const auto newEntries = [&](const std::string& service, std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> entries = journal.NewEvents(options.dataDir, service);
    // An entry stays if it starts with one of the prefixes. With an empty list none matches, so
    // everything is removed.
    std::erase_if(entries, [&](const std::string& entry) {
      return std::ranges::none_of(prefixes, [&](std::string_view prefix) { return entry.starts_with(prefix); });
    });
    return entries;
  };
  GoToMainScreen();
  for (const auto& [installed, events, properties, installedAfter] : cases) {
    SCOPED_TRACE(installed);
    User().SetVersionInstall(installed);
    // Read and thrown away, so that entries from before the relaunch are not taken for those of
    // this case.
    newEntries("engine", {});
    newEntries("user_property", {});
    Launch();
    GoToMainScreen();
    EXPECT_EQ(newEntries("engine", {"user_", "open_app"}), events);
    EXPECT_EQ(newEntries("user_property", {"Type"}), properties);
    EXPECT_EQ(User().VersionInstall(), installedAfter);
    EXPECT_EQ(User().VersionCurrent(), build);
  }
}

TEST_F(StartUp, RemoteValuesThatAreAbsentOrOutOfRangeLeaveTheTuningAlone) {
  const std::filesystem::path file = options.dataDir / "remote.json";
  // Covers each kind of value: -3 is out of range and refused, even as text; 7 and 9 are taken; a
  // step of 0 is refused but a scale of 0 is valid; `adInterNotToReward` is absent and keeps its
  // value.
  std::ofstream(file) << R"({"timePlayToShowAds": "-3", "timePlayReduceToShowAds": 7, "adInterViewToReward": 9,
                             "winStreakStep": 0, "winStreakScale": 0})";
  options.remoteConfigUrl = "file://" + file.string();
  options.offline = false;
  Launch();
  // A copy, not a reference, or it would change along with the fetched values and the comparisons
  // below would prove nothing.
  const GameConfig before = DataManager::GameConfig();

  const auto isFetched = [this] {
    // Simulated frames can pass much faster than real time, so each check sleeps a little to let
    // the fetch finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return Logged("DoFetchRemoteData_Completed") > 0;
  };
  ASSERT_TRUE(RunUntil(isFetched, 60));
  const GameConfig& after = DataManager::GameConfig();
  EXPECT_EQ(after.timePlayReduceToShowAds, 7);
  EXPECT_EQ(after.adInterViewToReward, 9);
  EXPECT_EQ(after.WinStreakScale(), 0);
  EXPECT_EQ(after.timePlayToShowAds, before.timePlayToShowAds);
  EXPECT_EQ(after.adInterNotToReward, before.adInterNotToReward);
  EXPECT_EQ(after.WinStreakStep(), before.WinStreakStep());
}

TEST_F(StartUp, EveryWayOutOfTheUpdatePromptEndsOnAWorkingMainScreen) {
  for (const std::string answer : {"ConfirmButton", "CancelButton", "back key", "no box"}) {
    SCOPED_TRACE(answer);
    Launch();
    // One above the running build is enough to make the prompt due.
    DataManager::GameConfig().suggestUpdateVersion = UIManager::BundleVersion() + 1;
    if (answer == "no box") {
      // Removes the box before a frame has run, so the prompt has nothing to appear in and
      // start-up must go on without it.
      PopupMes::instance->Destroy();
    } else {
      ASSERT_TRUE(RunUntil([] { return PopupMes::Status() == UIAnimStatus::IsShow; }, 20));
      // An open question holds the loading back for as long as it is unanswered.
      EXPECT_FALSE(Reaches(GameState::LoadGame, 4));
      answer == "back key" ? Input::PressKey(Key::Back) : Tap(answer);
    }
    GoToMainScreen();
    // Confirming opens one page and the other ways none. The confirming pass comes first, so the
    // later ones also rely on Launch() starting with an empty list.
    EXPECT_EQ(Device::OpenedUrls().size(), answer == "ConfirmButton" ? 1u : 0u);
    Tap("PlayButton");
    EXPECT_EQ(State(), GameState::Ready);
  }
}

TEST_F(StartUp, AfterAFailedLoadNothingPlaysByItselfAndPlayLoadsAgain) {
  DataManager::GameConfig().playAtFirstTime = 1;
  // The stage is chosen some frames after the launch. Its id has to be spoilt after that but
  // before the scene is loaded.
  ASSERT_TRUE(RunUntil([] { return DataManager::CurrentStage() != nullptr; }, 5));
  const std::string id = std::exchange(DataManager::CurrentStage()->id, "no_such_scene");
  Tap("ConfirmButton");
  GoToMainScreen();
  EXPECT_FALSE(Reaches(GameState::LoadGame, 2));
  EXPECT_EQ(State(), GameState::Idle);

  // With the right id back, the play button starts a new load rather than a run, since no stage is
  // there to play.
  DataManager::CurrentStage()->id = id;
  Tap("PlayButton");
  EXPECT_EQ(State(), GameState::LoadGame);
  // The first play is still due, and now begins from a main screen that never left.
  ASSERT_TRUE(Reaches(GameState::Play));
  EXPECT_TRUE(GameCoreManager::IsStageLoaded());
  WaitFor("PauseButton");
}
