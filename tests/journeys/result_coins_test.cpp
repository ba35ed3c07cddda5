#include <filesystem>

#include "support/journey_test.h"

namespace {

// A new player wins the first stage at once; the free coin card reads "COLLECTED" from the start.
class ResultCoins : public JourneyTest {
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

}  // namespace
