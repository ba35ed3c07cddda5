/*
 * Checks that the career bot gets into play from other screens and after a failed load, spends
 * what it earns, and draws nothing from the game's random numbers.
 */
#include "playtest/bots/career_bot.h"
#include "journeys/run_journey.h"
#include "quillkit/game_state_manager.h"

namespace {

class Career : public RunJourney {
 protected:
  // Hands control back to the test once play begins. A time scale of 1 shows that the bot left the
  // game at normal speed.
  void ExpectItPlaysOn() {
    Do("bot career");
    Until("Play", 40);
    Do("bot off");
    Wait(0.1);
    EXPECT_EQ(seen["timeScale"], 1);
  }
};

TEST_F(Career, FindsItsWayIntoPlayFromAnyScreen) {
  const std::vector<std::vector<std::string>> detours = {
      {"SkinShopButton"},
      {"WeaponShopButton", "ShopCoins"},
      {"IncomeButton"},
      {"SettingsButton", "Version", "Version", "Version", "Version", "Version", "Version", "Close", "OpenDebug"},
      {"PlayButton", "PauseButton", "QuitButton"},
  };
  LaunchAt("stage_1_1");
  for (const std::vector<std::string>& taps : detours) {
    SCOPED_TRACE(taps.back());
    for (const std::string& control : taps) Tap(control);
    Wait(1);
    ExpectItPlaysOn();
    // Leaves the run, so that the next detour does not begin inside a battle.
    Tap("PauseButton");
    Tap("QuitButton");
    Tap("CancelButton");
  }
}

TEST_F(Career, TriesAFailedLoadAgain) {
  LaunchIntoPlay();
  // Keeps the real id while the swapped one makes the next load fail. It must be put back before
  // the bot starts, or its new attempt would fail too.
  const std::string id = std::exchange(DataManager::CurrentStage()->id, "no_such_scene");
  Tap("PauseButton");
  Tap("QuitButton");
  Tap("CancelButton");
  AwaitText("Oops...!");
  DataManager::CurrentStage()->id = id;
  ExpectItPlaysOn();
}

TEST_F(Career, ClaimsCollectsAndSpendsBetweenRunsAndWatchesNoVideo) {
  LaunchIntoPlay();
  Do("clock 36000");
  Do("bot career");
  Until("Idle", 90);
  Until("Play", 40);
  const UserData& user = *DataManager::UserData();
  EXPECT_EQ(Stage(), "STAGE 1-2");
  EXPECT_GT(user.totalCoinEarn, 300);
  EXPECT_GT(user.UpgradeSquad(), 1);
  EXPECT_GT(user.UpgradeDamage(), 1);
  EXPECT_EQ(user.TotalAdRewarded(), 0);
}

TEST_F(Career, LeavesTheGamesChanceAlone) {
  LaunchIntoPlay();
  CareerBot bot;
  // Draws from a copy of the stream, so looking does not move the game's own.
  const auto nextDraw = [] { return engine::RandomStream(engine::Random::Stream()).Next(); };
  const auto playUntilTheMainScreen = [&] {
    const std::uint64_t before = nextDraw();
    bot.BeforeFrame();
    // A changed draw also ends the wait, but short of Idle, and so fails the expectation below.
    return nextDraw() != before || GameStateManager::IsIn(GameState::Idle);
  };
  RunUntil(playUntilTheMainScreen, 90);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Idle);
}

}  // namespace
