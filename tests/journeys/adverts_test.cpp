#include "battle/buffs/buff_manager.h"
#include "journeys/run_journey.h"

namespace {

class Adverts : public RunJourney {
 protected:
  // A win brings 50 coins, paid as it counts, and the advert card three times as many.
  static constexpr int kWinCoins = 50;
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

  // A raid, for a player whose only card is this one and has been taken too often to be free.
  void PlayOwningOnly(const std::string& cardId) {
    LaunchAt("stage_1_2");
    for (const Asset<InteractData>& card : DataManager::InteractsAsset->list) {
      card->isUnlocked = card->id == cardId;
      card->useType = UnlockType::Ads;
      card->count = 2;
    }
    Tap("PlayButton");
  }

  void CloseAdvertEarly() {
    AwaitText("Watch for your reward");
    Tap("AdCloseButton");
    Wait(0.5);
  }
};

TEST_F(Adverts, ARewardedOnePaysOnlyOnlineAndWhenWatchedToItsEnd) {
  ReachTheAdvertCard();
  Tap("Watch");
  AwaitText("No Internet Connection!");
  EXPECT_FALSE(CanPress("AdCloseButton"));

  Do("online on");
  Tap("Watch");
  CloseAdvertEarly();
  Wait(3);
  EXPECT_EQ(Coins(), kWinCoins);
  EXPECT_EQ(seen["timeScale"], 1);

  Tap("Watch");
  WatchAdvert();
  Wait(3);
  EXPECT_EQ(Coins(), kWinCoins + kAdvertCoins);
  EXPECT_EQ(seen["timeScale"], 1);
  EXPECT_FALSE(CanPress("Watch"));
  EXPECT_TRUE(CanPress("NextButton"));
}

TEST_F(Adverts, ACardIsTakenByWatchingOneToItsEnd) {
  PlayOwningOnly("Shield");
  Tap("Watch");
  CloseAdvertEarly();
  EXPECT_EQ(State(), "WaveInit");
  EXPECT_FALSE(BuffManager::IsActive(EventID::OnUIShield));

  Tap("Watch");
  WatchAdvert();
  Until("Play");
  EXPECT_TRUE(BuffManager::IsActive(EventID::OnUIShield));
  EXPECT_EQ(DataManager::InteractsAsset->GetById("Shield")->count, 3);
  EXPECT_EQ(seen["timeScale"], 1);
}

TEST_F(Adverts, ABoostIsEarnedByWatchingOneWhileTheBattleStandsStill) {
  PlayOwningOnly("Damage_x2");
  Tap("SkipButton");
  Tap("DamageBoost");
  CloseAdvertEarly();
  EXPECT_FALSE(BuffManager::IsActive(EventID::OnUIDamageX2));

  Tap("DamageBoost");
  AwaitText("Watch for your reward");
  const double stoppedAt = seen["time"];
  AwaitText("Reward earned!");
  EXPECT_EQ(seen["time"], stoppedAt);
  Tap("AdCloseButton");
  AwaitText("Damage Up!!!");
  Wait(0.5);
  EXPECT_TRUE(BuffManager::IsActive(EventID::OnUIDamageX2));
  EXPECT_FALSE(CanPress("DamageBoost"));
  EXPECT_EQ(State(), "Play");
  EXPECT_EQ(seen["timeScale"], 1);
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
