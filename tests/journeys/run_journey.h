#pragma once

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "support/journey_test.h"

// Journeys through whole runs.
class RunJourney : public JourneyTest {
 protected:
  // Too much for a squad without upgrades: its enemies come by themselves.
  static constexpr const char* kHardRaid = "stage_3_2";

  // Opens the main screen for a player whose saved game stands at that stage, with no upgrades.
  void LaunchAt(const std::string& stageId, int coins = 0) {
    ReturnWith([&] {
      for (const Asset<StageGroup>& group : DataManager::StageGroupAsset->list) {
        for (const Asset<StageData>& stage : group->stages) {
          if (stage->id != stageId) continue;
          DataManager::SetCurrentStageGroup(group);
          DataManager::SetCurrentStage(stage);
        }
      }
      CoinManager::SetTotalCoin(coins);
    });
    ASSERT_EQ(DataManager::CurrentStage()->id, stageId);
  }

  void LaunchIntoPlay() {
    Launch();
    Until("Play");
  }

  // By the desktop's shortcut.
  void WinAtOnce() {
    Until("Play");
    Do("key =");
    Until("Complete");
  }

  // Never steers and takes no card.
  void StandStillUntilTheEnd() {
    Await(
        "the run's end",
        [&] {
          if (CanPress("SkipButton")) Do("tap SkipButton");
          return State() == "GameOver" || State() == "Complete";
        },
        120);
  }

  // The card's coins are in the purse from the run's end on, and taking it pays nothing more.
  void ClaimCoins() {
    Await("the coin card", [&] { return CanPress("Claim") || CanPress("CoinCard/Claim"); });
    Wait(1.5);
    const int before = Coins();
    Do(CanPress("Claim") ? "tap Claim" : "tap CoinCard/Claim");
    Wait(1);
    EXPECT_EQ(Coins(), before);
  }
};
