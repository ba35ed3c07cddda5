#include "journeys/run_journey.h"

namespace {

class Adverts : public RunJourney {
 protected:
  // A win brings 50 coins, and the advert card three times as many.
  static constexpr int kAdvertCoins = 150;

  // With no connection, so that no interstitial comes first.
  void ReachTheAdvertCard() {
    Launch();
    Do("online off");
    WinAtOnce();
    AwaitControl("Watch");
    Wait(3);
  }

  // Wins, and tells whether an interstitial came over the result. Ends on the main screen.
  bool WinShowsInterstitial() {
    WinAtOnce();
    Wait(3);
    const bool isShown = CanPress("AdCloseButton");
    if (isShown) {
      EXPECT_EQ(seen["timeScale"], 0);
      Tap("AdCloseButton");
    }
    ClaimCoins();
    EXPECT_EQ(seen["timeScale"], 1);
    Tap("HomeButton");
    AwaitControl("PlayButton");
    return isShown;
  }
};

TEST_F(Adverts, ARewardedOnePaysOnlyOnlineAndWhenWatchedToItsEnd) {
  ReachTheAdvertCard();
  Tap("Watch");
  AwaitText("No Internet Connection!");
  EXPECT_FALSE(CanPress("AdCloseButton"));

  Do("online on");
  Tap("Watch");
  AwaitText("Watch for your reward");
  Tap("AdCloseButton");
  Wait(3);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(seen["timeScale"], 1);

  Tap("Watch");
  AwaitText("Reward earned!");
  Tap("AdCloseButton");
  Wait(3);
  EXPECT_EQ(Coins(), kAdvertCoins);
  EXPECT_EQ(seen["timeScale"], 1);
  EXPECT_FALSE(CanPress("Watch"));
  EXPECT_TRUE(CanPress("NextButton"));
}

TEST_F(Adverts, AnInterstitialFollowsARunOnlyAfterItsGap) {
  LaunchIntoPlay();
  Do("clock 600");
  EXPECT_TRUE(WinShowsInterstitial());
  Tap("PlayButton");
  EXPECT_FALSE(WinShowsInterstitial());
  Do("clock 600");
  Tap("PlayButton");
  EXPECT_TRUE(WinShowsInterstitial());
}

}  // namespace
