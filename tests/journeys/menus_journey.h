#pragma once

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "support/journey_test.h"

// Journeys that begin on the main screen.
class MenusJourney : public JourneyTest {
 protected:
  // A returning player who has won so many stages.
  void OpenMainScreen(int coins = 0, int level = 0) {
    ReturnWith([=] {
      CoinManager::SetTotalCoin(coins);
      User().level = level;
    });
  }
};
