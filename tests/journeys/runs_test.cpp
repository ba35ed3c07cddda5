/*
 * Plays whole runs through the game's own controls: commands and taps go in, and state, stage,
 * purse and squad size are read back. Launch starts the game on options.dataDir, so a second
 * launch in the same folder finds what the first one saved, and options have to be set before the
 * launch they are meant for. LaunchAt skips ahead to a stage with a chosen purse; a bot, a
 * shortcut or a squad left alone then decides the outcome.
 */
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "journeys/run_journey.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

class Runs : public RunJourney {
 protected:
  Runs() { options.offline = true; }

  // Whether the first stage's steering hint is drawn.
  static bool ShowsSteeringHint() {
    bool isShown = false;
    World::Get().ForEachObject([&](SceneObject& object) {
      // The return leaves only the lambda, so the search goes on to the next object. A hint that
      // is active but has no sprite renderer under it counts as hidden.
      if (object.name != "SteeringHint" || !object.IsActiveInHierarchy()) return;
      isShown = isShown || !object.GetComponentsInChildren<SpriteRenderer>().empty();
    });
    return isShown;
  }
};

TEST_F(Runs, ANewcomerStartsInPlayWinsClaimsGoesOnAndFindsItAllAgain) {
  LaunchIntoPlay();
  EXPECT_EQ(Stage(), "STAGE 1-1");
  const int startingSquad = seen["allies"];
  Do("bot battle");
  Until("Complete", 60);
  EXPECT_GT(seen["allies"], startingSquad);
  EXPECT_EQ(seen["level"], 1);

  // Three seconds on, NextButton still cannot be pressed; it is used only after ClaimCoins has
  // taken the card.
  Wait(3);
  EXPECT_FALSE(CanPress("NextButton"));
  ClaimCoins();
  const int coins = Coins();
  EXPECT_GE(coins, 50);
  Tap("NextButton");
  AwaitControl("PlayButton");
  EXPECT_EQ(Stage(), "STAGE 1-2");

  // The newcomer was put straight into play; the same player now lands on the main screen, so this
  // waits for PlayButton and not for Play.
  Launch();
  AwaitControl("PlayButton");
  Wait(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Stage(), "STAGE 1-2");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(seen["level"], 1);
  // The win unlocked this boost.
  Tap("PlayButton");
  Tap("SkipButton");
  Until("Play");
  Tap("DamageBoost");
  AwaitText("Damage Up!!!");
}

TEST_F(Runs, AWeakSquadThatStandsStillLosesAndWithoutCoinsRestartsStraightIntoPlay) {
  LaunchAt(kHardRaid);
  Tap("PlayButton");
  StandStillUntilTheEnd();
  ASSERT_EQ(State(), "GameOver");
  EXPECT_EQ(seen["allies"], 0);
  EXPECT_EQ(seen["timeScale"], 1);

  Tap("RestartButton");
  // With an empty purse the restart goes right into the next run; with 500 coins, in the test
  // below, it stops at the main screen.
  Until("Ready");
  EXPECT_EQ(Stage(), "STAGE 3-2");
  EXPECT_EQ(seen["allies"], 1);
  EXPECT_EQ(seen["enemies"], 0);
  // Nothing of the lost run is in the way of the next one.
  StandStillUntilTheEnd();
  EXPECT_EQ(State(), "GameOver");
}

TEST_F(Runs, ARestartWithCoinsStopsAtTheMainScreen) {
  LaunchAt(kHardRaid, 500);
  Tap("PlayButton");
  StandStillUntilTheEnd();
  ClaimCoins();
  Tap("RestartButton");
  AwaitControl("PlayButton");
  Wait(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Stage(), "STAGE 3-2");
}

TEST_F(Runs, PauseStopsTheBattleUntilItIsResumedOrQuit) {
  LaunchIntoPlay();
  Do("hold 0 100");
  Await("a recruit", [&] { return seen["allies"] > 1; });
  Do("release");
  Tap("PauseButton");
  // The reply's clock is read once the pause has taken hold; three seconds of waiting must then
  // not move it at all.
  const double pausedAt = Do("wait 0.1")["time"];
  Wait(3);
  EXPECT_EQ(seen["time"], pausedAt);
  Tap("ResumeButton");
  EXPECT_EQ(State(), "Play");
  EXPECT_EQ(seen["timeScale"], 1);

  Tap("PauseButton");
  Tap("QuitButton");
  AwaitText("QUIT!?");
  // ConfirmButton closes the question and leaves the game paused; it is CancelButton that gives
  // the run up and leads to the main screen.
  Tap("ConfirmButton");
  Tap("QuitButton");
  EXPECT_EQ(State(), "Pause");
  Tap("CancelButton");
  AwaitControl("PlayButton");
  EXPECT_EQ(Stage(), "STAGE 1-1");
  EXPECT_EQ(seen["allies"], 1);

  Tap("PlayButton");
  Do("bot battle");
  Until("Complete", 60);
}

// The card pick opens under a thumb that may be about to steer, and a steering thumb buys nothing.
TEST_F(Runs, ADragFromACardsPriceLeavesTheCoinsAndATapBuysTheCard) {
  LaunchAt("stage_1_2", 50);
  // A single unlocked card leaves no doubt what Buy sells. This has to be set before PlayButton
  // leads to the card pick.
  for (const Asset<InteractData>& card : DataManager::InteractsAsset->list) {
    card->isUnlocked = card->id == "Damage_x2";
    card->count = 1;
  }
  Tap("PlayButton");
  AwaitControl("Buy");
  Wait(1);
  Do("drag Buy -60 40");
  Wait(1);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(DataManager::InteractsAsset->GetById("Damage_x2")->count, 1);

  Do("tap Buy");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(DataManager::InteractsAsset->GetById("Damage_x2")->count, 2);
}

TEST_F(Runs, TheSteeringHintShowsOnlyInTheFirstStagesPlayUntilTheSquadMoves) {
  LaunchIntoPlay();
  Wait(0.1);
  EXPECT_TRUE(ShowsSteeringHint());
  Tap("PauseButton");
  EXPECT_FALSE(ShowsSteeringHint());
  Tap("QuitButton");
  Tap("CancelButton");
  AwaitControl("PlayButton");
  EXPECT_FALSE(ShowsSteeringHint());
  Tap("IncomeButton");
  AwaitControl("ClaimIncome");
  EXPECT_FALSE(ShowsSteeringHint());
  Tap("Close");

  Tap("PlayButton");
  Until("Ready");
  EXPECT_FALSE(ShowsSteeringHint());
  Until("Play");
  Wait(0.1);
  EXPECT_TRUE(ShowsSteeringHint());
  Do("hold 0 200");
  Wait(0.5);
  EXPECT_FALSE(ShowsSteeringHint());
  Do("release");
  // Once the squad has moved, a pause and resume within the same play do not bring the hint back.
  Tap("PauseButton");
  Tap("ResumeButton");
  Wait(0.5);
  EXPECT_FALSE(ShowsSteeringHint());

  // A fresh visit shows it again, and the result hides it.
  Tap("PauseButton");
  Tap("QuitButton");
  Tap("CancelButton");
  Tap("PlayButton");
  Until("Play");
  Wait(0.1);
  EXPECT_TRUE(ShowsSteeringHint());
  Do("key =");
  Until("Complete");
  EXPECT_FALSE(ShowsSteeringHint());
}

TEST_F(Runs, ARemoteVersionAboveOursPromptsForTheUpdateAndTheGameGoesOn) {
  const std::filesystem::path remote = options.dataDir / "remote.json";
  ReplaceFile(remote, R"({"suggestUpdateVersion": 999999})");
  options.offline = false;
  options.remoteConfigUrl = "file://" + remote.string();
  Launch();
  AwaitText("New version avaiable!");
  Tap("ConfirmButton");
  Until("Play");
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre(UIManager::shareUrl.Value()));
}

TEST_F(Runs, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
  // Each player gets a folder of their own, so that no run starts from the save of the one before
  // and the seed is what tells them apart.
  const std::filesystem::path folder = options.dataDir;
  const auto play = [&](const std::string& player, int seed) {
    options.dataDir = folder / player;
    options.seed = seed;
    LaunchIntoPlay();
    Do("bot career");
    std::vector<std::string> story;
    for (int i = 0; i < 10; ++i) {
      story.push_back(Do("wait 2").dump());
      // Without a squad manager at that moment, the entry is the reply alone.
      if (!AlliesManager::instance) continue;
      for (const Ref<AllyController>& ally : AlliesManager::Allies())
        story.back() += fmt::format(" {} {}", ally->Position().x, ally->Position().z);
    }
    return story;
  };
  const auto first = play("first", 7);
  EXPECT_EQ(play("second", 7), first);
  EXPECT_NE(play("third", 8), first);
}

}  // namespace
