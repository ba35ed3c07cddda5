#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "quillkit/game_state_manager.h"
#include "support/touch_test.h"

// The real first scene, loaded but not yet run, with the automatic first play switched off.
class ScreensTest : public TouchTest {
 protected:
  void SetUp() override {
    options.offline = true;
    Launch();
  }

  void Launch() {
    Restart();
    app->LoadFirstScene();
    DataManager::GameConfig().playAtFirstTime = 0;
  }

  static GameState State() { return GameStateManager::CurrentState(); }
  bool Reaches(GameState state, double seconds = 20) {
    return RunUntil([state] { return State() == state; }, seconds);
  }

  void GoToMainScreen() {
    ASSERT_TRUE(Reaches(GameState::Idle));
    WaitFor("PlayButton");
  }
  // Past the first wave's card pick, if it has one.
  void GoToBattle() {
    Tap("PlayButton");
    ASSERT_TRUE(Reaches(GameState::Play));
    if (!Reaches(GameState::WaveInit, 1.5)) return;
    Tap("SkipButton");
    ASSERT_TRUE(Reaches(GameState::Play));
  }

  static Asset<InteractData> Buff(EventID buff) {
    return *std::ranges::find(DataManager::InteractsAsset->list, buff, [](const auto& item) { return item->buffType; });
  }
};
