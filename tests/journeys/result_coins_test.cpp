#include <filesystem>

#include "journeys/run_journey.h"
#include "quillkit/game_state_manager.h"

namespace {

// A new player wins the first stage at once; the free coin card reads "COLLECTED" from the start.
class ResultCoins : public RunJourney {
 protected:
  ResultCoins() { options.offline = true; }

  void WinTheFirstStage() {
    Launch();
    Wait(3);
    Do("key =");
    Wait(6);
  }

  void TakeTheUnlockAndGoOn() {
    // The only card left to claim goes by its button's name alone.
    Do(CanPress("UnlockCard/Claim") ? "tap UnlockCard/Claim" : "tap Claim");
    Wait(1);
    Do("tap NextButton");
    Wait(3);
  }
};

TEST_F(ResultCoins, TheFreeCardsCoinsAreKeptWhetherItIsTakenOrLeftBehind) {
  for (const bool isTaken : {false, true}) {
    SCOPED_TRACE(isTaken ? "taken" : "left behind");
    options.dataDir /= isTaken ? "taken" : "left";
    std::filesystem::create_directories(options.dataDir);
    WinTheFirstStage();
    EXPECT_TRUE(Reads("COLLECTED"));
    if (isTaken) {
      Do("tap CoinCard/Claim");
      Wait(1);
      EXPECT_EQ(Coins(), 50);
    }
    TakeTheUnlockAndGoOn();
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Coins(), 50);

    Relaunch();
    EXPECT_EQ(Coins(), 50);
    options.dataDir = options.dataDir.parent_path();
  }
}

// Every way that a result screen can end, each for a win and a loss. `unlock` takes the unlock card, so that a win
// shows its ways on; the free coin card then goes by its button alone. `on` is the way on: NEXT after a win, RETRY
// after a loss. Whatever the way, the next start finds the free card's coins once, and the stage after a win.
TEST_F(ResultCoins, AResultIsKeptOnceHoweverItsScreenEnds) {
  struct Ending {
    const char* name;
    std::vector<std::string> commands;
    // Ends the game as a kill would: the next start reads the files as they were after the last command.
    bool isKilled = false;
  };
  const std::vector<Ending> endings = {
      {"on", {"unlock", "on"}},
      {"home", {"unlock", "tap HomeButton"}},
      {"take, then on", {"unlock", "tap Claim", "on"}},
      {"the back key, then on", {"unlock", "key back", "on"}},
      {"the background and back, then on", {"unlock", "background", "foreground", "on"}},
      {"the background and back, then take and on", {"unlock", "background", "foreground", "tap Claim", "on"}},
      {"the background before the cards, back, take and on", {"background", "foreground", "unlock", "tap Claim", "on"}},
      {"quit", {"unlock"}},
      {"quit before the cards", {}},
      {"the background, then killed", {"unlock", "background"}, true},
      {"the background before the cards, then killed", {"background"}, true},
  };
  const std::filesystem::path folders = options.dataDir;
  for (const bool isWin : {true, false}) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(fmt::format("{}: {}", isWin ? "win" : "loss", ending.name));
      options.dataDir = folders / fmt::format("{}-{}", isWin ? "win" : "loss", ending.name);
      std::filesystem::create_directories(options.dataDir);
      Launch();
      Wait(3);
      if (isWin) {
        Do("key =");
      } else {
        GameStateManager::WaitGameOver();
      }
      Until(isWin ? "Complete" : "GameOver");
      for (const std::string& command : ending.commands) {
        if (command == "unlock" || command == "on") {
          Tap(command == "unlock" ? "UnlockCard/Claim" : isWin ? "NextButton" : "RestartButton");
        } else {
          Do(command);
        }
        Wait(1);
      }
      if (ending.isKilled) {
        const std::filesystem::path left = options.dataDir.string() + "-left";
        std::filesystem::copy(options.dataDir, left);
        options.dataDir = left;
      }

      Relaunch();
      EXPECT_EQ(Coins(), isWin ? 50 : 10);
      EXPECT_EQ(Stage(), isWin ? "STAGE 1-2" : "STAGE 1-1");
      EXPECT_EQ(seen["level"], isWin ? 1 : 0);
    }
  }
}

// A pause before the cards are dealt stores the next stage, but the unlock card is still the one of the stage won: here
// a weapon, where the stage after it gives nothing.
TEST_F(ResultCoins, APauseBeforeTheCardsAreDealtLeavesThemAsTheStageWonDeals) {
  std::vector<std::vector<std::string>> shown;
  for (const bool isPaused : {false, true}) {
    SCOPED_TRACE(isPaused ? "paused" : "not paused");
    options.dataDir /= isPaused ? "paused" : "plain";
    std::filesystem::create_directories(options.dataDir);
    LaunchAt("stage_1_5");
    Tap("PlayButton");
    WinAtOnce();
    if (isPaused) {
      Do("background");
      Do("foreground");
    }
    AwaitControl("UnlockCard/Claim");
    Wait(1.5);
    EXPECT_TRUE(Reads("UNLOCK"));
    // The purse alone differs: the pause paid the free card.
    std::vector<std::string> texts = seen["texts"];
    std::erase(texts, std::to_string(Coins()));
    shown.push_back(texts);
    options.dataDir = options.dataDir.parent_path();
  }
  EXPECT_EQ(shown[0], shown[1]);
}

}  // namespace
