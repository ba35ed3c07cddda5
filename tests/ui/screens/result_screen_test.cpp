/*
 * Checks what follows the end of a run: the reward cards, the ways on from them, the slowing of
 * time at a loss and the offer to revive. End() sets the coins earned and enters the result state
 * directly, then waits for the cards to be dealt. The tests compare the purse before and after
 * each step, since a card can be paid without being claimed.
 */
#include "data/coin_manager.h"
#include "match/game_statistics_manager.h"
#include "ui/screens/screens_test.h"
#include "ui/screens/ui_game_over.h"

using namespace engine;

class ResultScreen : public ScreensTest {
 protected:
  void End(bool isWin, int coinsEarned) {
    // Must be set before the state changes, as dealing the cards uses it up: the win test finds it
    // back at 0.
    GameStatisticsManager::coinEarn = coinsEarned;
    isWin ? GameStateManager::Complete() : GameStateManager::GameOver();
    RunSeconds(3);
  }
};

TEST_F(ResultScreen, AWinUnlocksItsRewardAndLeadsOnOnceACardIsClaimed) {
  GoToBattle();
  const int before = CoinManager::TotalCoin();
  End(true, 12);
  const GameConfig& config = DataManager::GameConfig();
  // The advert card's factor is capped at 3 before the general coin scale is applied, so a setting
  // of 5 would still count as 3.
  const int factor = std::min(config.CoinScaleByAds(), 3) * config.CoinScale();
  EXPECT_TRUE(Reads("50$") && Reads(fmt::format("{}$", 50 * factor)) && Reads("UNLOCK"));
  EXPECT_TRUE(Buff(EventID::OnUIDamageX2)->isUnlocked);
  EXPECT_EQ(GameStatisticsManager::coinEarn.Get(), 0);
  // With no card claimed yet, neither way on can be pressed.
  EXPECT_FALSE(CanPress("NextButton") || CanPress("HomeButton"));

  // The card that reads "COLLECTED" was paid as it was dealt, and taking it pays nothing more.
  EXPECT_EQ(CoinManager::TotalCoin(), before + 50);
  Tap("CoinCard/Face/Claim");
  EXPECT_EQ(CoinManager::TotalCoin(), before + 50);
  EXPECT_FALSE(CanPress("CoinCard/Face/Claim") || CanPress("RestartButton"));

  Tap("NextButton");
  Tap("HomeButton");
  GoToMainScreen();
  EXPECT_TRUE(Reads("STAGE 1-2"));
}

// The card reads "COLLECTED": the coins are the player's, taken or not. The advert card stays a choice.
TEST_F(ResultScreen, LeavingALossPaysTheFreeCoinCardThatWasNotTaken) {
  // Each way out gets its own launch and an empty purse, so the 10 coins found at the end can come
  // from the free card alone.
  for (const char* way : {"HomeButton", "RestartButton"}) {
    SCOPED_TRACE(way);
    Launch();
    GoToMainScreen();
    CoinManager::SetTotalCoin(0);
    GoToBattle();
    End(false, 9);
    Tap(way);
    RunSeconds(1);
    EXPECT_EQ(CoinManager::TotalCoin(), 10);
  }
}

TEST_F(ResultScreen, ARestartStopsAtTheMainScreenOnlyWithCoinsForAnUpgrade) {
  for (const bool canAfford : {true, false}) {
    GoToBattle();
    End(false, 9);
    EXPECT_TRUE(Reads("10$"));
    // The cheapest of the three upgrades sets the limit: a purse of exactly that price stops at
    // the main screen, and one coin less goes straight into the next run.
    const int cheapest = std::min({CoinManager::GetUpgradePrice(EventID::OnUIUpgradeSquad),
                                   CoinManager::GetUpgradePrice(EventID::OnUIUpgradeDamage),
                                   CoinManager::GetUpgradePrice(EventID::OnUIUpgradeIncome)});
    // The coin card was paid as it was dealt.
    CoinManager::SetTotalCoin(canAfford ? cheapest : cheapest - 1);
    Tap("RestartButton");
    // Waits for whichever state comes first, so a restart that wrongly passes through Idle is
    // caught by the next check.
    ASSERT_TRUE(RunUntil([] { return GameStateManager::IsIn(GameState::Idle, GameState::Ready); }, 20));
    EXPECT_EQ(State(), canAfford ? GameState::Idle : GameState::Ready);
    EXPECT_EQ(DataManager::CurrentStage()->name, "STAGE 1-1");
  }
}

TEST_F(ResultScreen, ALossSlowsTimeToAQuarterAndShowsAfterASecond) {
  GoToBattle();
  GameStateManager::WaitGameOver();
  // Taken in game time, which itself runs slower while the scale is down.
  const double lost = Time::Now();
  // In game time since the loss: a pause, half an easing out to a quarter, nearly all of it, back to full speed.
  const struct {
    // The expected scales fit 0.25 + 0.75 * (1 - t)^2, with t going from 0 at 0.25 seconds to 1 at
    // 0.75. At 0.5 seconds t is 0.5, which gives 0.4375; at 0.7 it is 0.9, which gives 0.2575.
    double seconds;
    float scale;
    GameState state;
  } cases[] = {
      {0.2, 1, GameState::WaitGameOver},       {0.5, 0.4375f, GameState::WaitGameOver},
      {0.7, 0.2575f, GameState::WaitGameOver}, {0.8, 1, GameState::WaitGameOver},
      {0.95, 1, GameState::WaitGameOver},      {1.05, 1, GameState::GameOver},
  };
  for (const auto& [seconds, scale, state] : cases) {
    SCOPED_TRACE(seconds);
    // The wait can end up to a frame late, which the tolerance on the scale allows for.
    ASSERT_TRUE(RunUntil([&] { return Time::Now() - lost >= seconds; }, 5));
    EXPECT_NEAR(Time::Scale(), scale, 0.02);
    EXPECT_EQ(NameOf(State()), NameOf(state));
  }
}

TEST_F(ResultScreen, TheRevivePanelCountsDownAndRevives) {
  GoToBattle();
  // Opens the panel without losing a run first. The refusal is held back: it cannot be pressed
  // after one second but can after two.
  UIGameOver::instance->ShowContinue();
  RunSeconds(1);
  EXPECT_TRUE(Reads("4"));
  EXPECT_FALSE(CanPress("NoThanksButton"));
  RunSeconds(1);
  EXPECT_TRUE(CanPress("NoThanksButton"));

  Tap("ReviveByAdvert");
  EXPECT_TRUE(Reaches(GameState::Init, 2));
  EXPECT_FALSE(UIGameOver::instance->IsShowContinue());
}
