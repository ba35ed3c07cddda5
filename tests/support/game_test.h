#pragma once

#include "app/game_types.h"
#include "data/data_manager.h"
#include "support/engine_test.h"

// An `EngineTest` whose scenes may name the game's components.
class GameTest : public EngineTest {
 protected:
  GameTest() { types = GameTypes(); }

  static UserData& User() { return *DataManager::UserData(); }
};
