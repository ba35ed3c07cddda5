#pragma once

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "support/journey_test.h"

// Journeys that begin on the main screen.
class MenusJourney : public JourneyTest {
 protected:
  // A returning player who has won so many stages.
  void OpenMainScreen(int coins = 0, int level = 0) {
    Launch();
    Until("LoadGame");
    CoinManager::SetTotalCoin(coins);
    User().level = level;
    Relaunch();
  }

  void Relaunch() {
    Launch();
    AwaitControl("PlayButton");
  }

  // Lets the advert run to its end and closes it.
  void WatchAdvert() {
    Await("the advert", [&] { return seen["timeScale"] == 0; });
    Wait(kLongestAdvert);
    Tap("AdCloseButton");
    Wait(0.5);
  }

  static UserData& User() { return *DataManager::UserData(); }

 private:
  static constexpr double kLongestAdvert = 10;
};
