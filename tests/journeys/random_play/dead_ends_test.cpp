// Roads that chance seldom takes, and the dead ends that it has found.

#include "engine/ui/inspection.h"
#include "journeys/random_play/refereed_journey.h"
#include "match/debug_mode.h"
#include "match/game_statistics_manager.h"
#include "services/ads_manager.h"
#include "ui/screens/stage_process_manager.h"

using namespace engine;

namespace {

// Playtest commands, and besides: a bare name is a control to wait for and tap, "A+B" taps two in one frame, and "fall"
// ends the squad.
using Road = std::vector<std::string>;

// Each road starts from a new player's save and is taken step by step. A foul or an escaped
// exception makes Run throw, so the steps after it are not taken.
class DeadEnds : public RefereedJourney {
 protected:
  // The main screen of a new player, with the debug panel at hand.
  void Begin() {
    Quit();
    // Wiped before each launch, so that no road inherits coins or progress from the one before it.
    std::filesystem::remove_all(options.dataDir);
    LaunchAt("stage_1_1", 1000);
    DebugMode::SetIsDebugMode(true);
    // The panel covers the menu until it has started and hidden itself.
    Wait(0.1);
    CallReferee();
  }

  void Take(const Road& road) {
    for (const std::string& step : road) {
      if (step == "fall") {
        GameStateManager::WaitGameOver();
      } else if (Contains(step, "+")) {
        TapTogether(Split(step, '+'));
      } else if (Contains(step, " ")) {
        // "tap StartButton" has a space and is sent as it stands, without the wait for the control
        // that a bare "StartButton" gets.
        Run(step);
      } else {
        Tap(step);
      }
      Wait(0);
    }
  }

  void TapTogether(const std::vector<std::string>& names) {
    // All are awaited before any point is read, since awaiting the second may take frames in which
    // the first moves.
    for (const std::string& name : names) AwaitControl(name);
    std::vector<Vec2> points;
    for (const std::string& name : names) points.push_back(PointOfControl(name).value());
    // Two names give 0 down, 1 down, 0 up, 1 up, with no wait between them.
    for (const char* motion : {"down", "up"}) {
      for (int finger = 0; const Vec2 point : points) {
        Run(fmt::format("finger {} {} {} {}", finger++, motion, point.x, point.y));
      }
    }
    Run("wait 0.02");
  }

  void ExpectEachLeadsOn(const std::vector<Road>& roads) {
    for (const Road& road : roads) {
      SCOPED_TRACE(fmt::format("{}", fmt::join(road, ", ")));
      Begin();
      // What GiveUp throws is caught here and fails this road; the loop then goes on to the next
      // with a new game.
      EXPECT_NO_THROW({
        Take(road);
        Run("wait 3");
        ExpectAnotherResult();
      });
    }
  }
};

TEST_F(DeadEnds, TheWinShortcutMayBePressedInAnyState) {
  // The road that presses twice during Play and again on the result is there for the referee, to
  // whom a second win or a second result in one run is a foul.
  ExpectEachLeadsOn({
      {"key ="},
      {"SkinShopButton", "key =", "ShopBack", "wait 2"},
      {"PlayButton", "wait 0.3", "key =", "tap StartButton"},
      {"PlayButton", "PauseButton", "key ="},
      {"PlayButton", "PauseButton", "QuitButton", "CancelButton", "until LoadGame 2", "key ="},
      {"PlayButton", "until Play 2", "key =", "key =", "until Complete 2", "wait 3", "key ="},
      {"PlayButton", "until Play 2", "fall", "key ="},
      {"PlayButton", "until Play 2", "fall", "until GameOver 3", "wait 3", "key ="},
  });
}

TEST_F(DeadEnds, AnAdvertMayComeOverAnything) {
  // Only the road that names AdCloseButton closes an advert itself. The others leave whatever has
  // come up to the career bot.
  ExpectEachLeadsOn({
      {"SettingsButton", "OpenDebug", "TestInterstitial"},
      {"IncomeButton", "ClaimIncome", "tap OpenDebug", "wait 0.3", "tap TestInterstitial"},
      {"PlayButton", "PauseButton", "OpenDebug", "TestInterstitial", "AdCloseButton"},
      {"PlayButton", "PauseButton", "OpenDebug", "online off", "TestInterstitial"},
      {"OpenDebug", "wait 1", "key =", "wait 0.8", "tap TestRewarded"},
      {"PlayButton", "until Play 2", "OpenDebug", "wait 1", "tap TestRewarded", "fall"},
  });
}

TEST_F(DeadEnds, TwoFingersMayPressTwoButtonsInOneFrame) {
  ExpectEachLeadsOn({
      {"PlayButton+SkinShopButton"},
      {"SettingsButton+PlayButton"},
      {"SkinShopButton+WeaponShopButton"},
      {"PlayButton", "PauseButton", "QuitButton+ResumeButton", "key =", "until Complete 2", "CancelButton"},
      {"PlayButton", "PauseButton", "QuitButton", "CancelButton", "until LoadGame 2", "tap 270 550"},
  });
}

TEST_F(DeadEnds, HomeAndNextTogetherAdvanceOneStage) {
  Begin();
  Take({"PlayButton", "until Play 2", "key =", "until Complete 2", "wait 3", "CoinCard/Claim", "HomeButton+NextButton",
        "until Idle 5"});
  EXPECT_EQ(Stage(), "STAGE 1-2");
}

TEST_F(DeadEnds, AVideoAskedForOnTheWayOutPaysOnceAndHoldsTheNextStageBack) {
  Begin();
  Take({"key =", "until Complete 2", "wait 3", "CoinCard/Claim"});
  // Read after the claim, so that the stage's own reward cannot pass for the video's.
  const int before = Coins();
  Take({"NextButton+Watch", "wait 1.5"});
  // NextButton went down in the same frame as Watch, yet the result must still be there while the
  // video is up.
  EXPECT_EQ(State(), "Complete");
  Wait(5);
  Take({"AdCloseButton", "until Idle 5"});
  EXPECT_GT(Coins(), before);
  EXPECT_EQ(GameStatisticsManager::coinEarn.Get(), 0) << "the next result would pay it again";
}

TEST_F(DeadEnds, ASecondRequestForAVideoLeavesTheFirstItsReward) {
  Begin();
  // Lists rather than flags, so that a request answered twice fails as surely as one never
  // answered.
  std::vector<AdEvent> first, second;
  AdsManager::ShowVideoReward([&](AdEvent answer) { first.push_back(answer); }, "Test", "first");
  AdsManager::ShowVideoReward([&](AdEvent answer) { second.push_back(answer); }, "Test", "second");
  Take({"wait 6", "AdCloseButton", "wait 1"});
  EXPECT_EQ(first, std::vector{AdEvent::Success});
  EXPECT_EQ(second, std::vector{AdEvent::NotAvailable});
}

TEST_F(DeadEnds, TheMenusWorkWithNoStageLoaded) {
  Begin();
  const Asset<StageData> stage = DataManager::CurrentStage();
  // The true id is kept and put back before ExpectAnotherResult, because the bot needs a stage
  // that can be loaded.
  const std::string id = std::exchange(stage->id, "no_such_scene");
  Take({"PlayButton", "PauseButton", "QuitButton", "CancelButton", "until Idle 5", "ConfirmButton", "SquadUpgrade",
        "DamageUpgrade", "SkinShopButton", "ShopBack", "PlayButton", "ConfirmButton", "key =", "wait 3"});
  stage->id = id;
  ExpectAnotherResult();
}

// A reset empties the catalogs until the next start.
TEST_F(DeadEnds, TheStageStripsDebugActionsBreakNothing) {
  // Looked up anew at each call, since stages are loaded between the uses and an earlier reference
  // might not outlast them.
  const auto strip = [this]() -> auto& { return Named<StageProcessManager>("StageStrip"); };
  Begin();
  Take({"online off"});
  strip().NextStage();
  ExpectAnotherResult();

  Take({"HomeButton", "until Idle 5"});
  strip().ResetStage();
  strip().NextStage();
  Take({"SquadUpgrade", "SkinShopButton", "wait 1", "tap 100 400", "tap 100 300", "ShopBack", "IncomeButton",
        "ClaimIncome", "wait 2", "key =", "wait 3", "bot career", "wait 10", "bot off"});
  // Unlike Begin, this keeps the data folder, so the game starts from what the reset left there.
  Launch();
  CallReferee();
  ExpectAnotherResult();
  // Nothing was kept from before the reset: the win, the first since, moved on from the first stage as it counted.
  EXPECT_EQ(Stage(), "STAGE 1-2");
  EXPECT_EQ(seen["level"], 1);
}

}  // namespace
