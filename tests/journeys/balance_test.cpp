/*
 * Plays whole battles and checks who wins them and how long they take, from a newcomer's first
 * stage to a bot's career that ends in the endless stage. A test launches the game, brings it into
 * play, and then steps it in short waits, reading the state and the clock after each. A battle is
 * over when the state is Complete or GameOver. A wait that runs out of time leaves another state
 * behind, which the expectation or assertion after it catches.
 */
#include <set>

#include "journeys/run_journey.h"

namespace {

// The promises of docs/balance.md.
class Balance : public RunJourney {
 protected:
  static constexpr double kLongestStage = 120;

  // Set in the constructor, so it holds before a test's first launch.
  Balance() { options.offline = true; }

  double Time() const { return seen["time"]; }
  bool HasEnded() const { return State() == "Complete" || State() == "GameOver"; }

  // About what a player has bought by the harbour's raid.
  static void BuyLateUpgrades() {
    UserData& user = *DataManager::UserData();
    user.SetUpgradeSquad(19);
    user.SetUpgradeDamage(9);
    user.SetUpgradeHealth(5);
  }

  void StartRun() {
    Tap("PlayButton");
    Until("Play");
  }

  // Returns the seconds of battle, without card picks and the closing cheer.
  double PlayOut(double patience) {
    double seconds = 0;
    // The state is sampled before each half-second wait, so the sum can be off by about that much
    // at every change of state. Patience is measured on the whole clock, card picks included, and
    // the loop also returns when it runs out, so callers must check how the run ended.
    for (const double start = Time(); !HasEnded() && Time() - start < patience; Wait(0.5))
      seconds += State() == "Play" ? 0.5 : 0;
    return seconds;
  }
};

class NewcomerBalance : public Balance, public testing::WithParamInterface<int> {};

TEST_P(NewcomerBalance, WinsTheFirstStageByAmblingForward) {
  options.seed = GetParam();
  LaunchIntoPlay();
  const double start = Time();
  // A round waits 1.5 seconds, so about 40 rounds fit before the limit. A battle still in Play by
  // then fails the last expectation.
  while (State() == "Play" && Time() - start < 60) {
    Do(fmt::format("hold {} 100", GetParam()));
    Wait(0.5);
    Do("release");
    Wait(1);
  }
  EXPECT_GT(Time() - start, 30);
  EXPECT_THAT(State(), testing::AnyOf("WaitComplete", "Complete"));
}

// So many pixels of drift to the right, to each hundred forward.
INSTANTIATE_TEST_SUITE_P(Drift, NewcomerBalance, testing::Values(0, 8, -8));

TEST_F(Balance, LaterStagesAreLostWithoutUpgrades) {
  for (const char* stage : {"stage_2_2", "stage_2_5", "stage_3_1", "stage_3_2", "stage_3_4", "stage_3_5"}) {
    LaunchAt(stage);
    StartRun();
    Do("bot battle");
    PlayOut(2 * kLongestStage);
    EXPECT_EQ(State(), "GameOver") << stage;
  }
}

TEST_F(Balance, ALateRaidIsLostByAnUpgradedSquadThatStandsStill) {
  LaunchAt(kHardRaid);
  BuyLateUpgrades();
  Launch();
  StartRun();
  // With a single ally the loss would say nothing about an upgraded squad.
  ASSERT_GT(seen["allies"], 1);
  const auto takeCardsToTheEnd = [&] {
    // One call taps at most one card and then stops, since the tap can change the list being
    // walked.
    for (const std::string control : seen["controls"]) {
      if (!control.ends_with("Claim") || State() != "WaveInit") continue;
      Do("tap " + control);
      break;
    }
    return HasEnded();
  };
  Await("the run's end", takeCardsToTheEnd, kLongestStage);
  EXPECT_EQ(State(), "GameOver");
}

// .ci/run leaves tests named Long... out of its sanitizer pass.
using LongCareer = Balance;

TEST_F(LongCareer, WinsEveryStageOfflineAndFallsInTheEndlessOnePastItsFirstCheckpoint) {
  constexpr double kHour = 3600;
  Launch();
  Do("bot career");
  std::set<std::string> won;
  // A set, so a stage that is won twice counts once. After a loss the loop goes round again while
  // the bot plays on.
  while (won.size() < 15) {
    ASSERT_LT(Time(), kHour) << "stuck at " << Stage();
    Until("Play", 60);
    // The name and the mode are read before the battle is played out, while they still belong to
    // it.
    const std::string stage = Stage();
    const bool isBonus = DataManager::CurrentStage()->mode == StageMode::Bonus;
    const double seconds = PlayOut(3 * kLongestStage);
    ASSERT_TRUE(HasEnded()) << stage;
    if (State() == "GameOver") continue;
    won.insert(stage);
    // A bonus stage ends a moment early when its last target falls.
    EXPECT_GE(seconds, isBonus ? 28 : 30) << stage;
    EXPECT_LE(seconds, isBonus ? 31 : kLongestStage) << stage;
  }
  EXPECT_GT(Time(), kHour / 3);

  Until("Play", 60);
  ASSERT_EQ(Stage(), "ENDLESS");
  PlayOut(kHour / 4);
  EXPECT_EQ(State(), "GameOver");
  const UserData& user = *DataManager::UserData();
  EXPECT_GE(user.endlessCheckpoint, DataManager::GameConfig().EndlessWaveCheckpoint());
  EXPECT_EQ(user.TotalAdRewarded(), 0);
  EXPECT_EQ(seen["exceptions"], 0);
}

}  // namespace
