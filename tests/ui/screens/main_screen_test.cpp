/*
 * Checks the main screen's buttons, the way into and out of the endless mode, and the loading bar.
 * Each test starts from a freshly launched scene and first waits until the play button can be
 * pressed.
 */
#include "engine/platform/preferences.h"
#include "ui/screens/screens_test.h"
#include "ui/screens/ui_load_game.h"
#include "ui/ui_manager.h"

using namespace engine;

using MainScreen = ScreensTest;

TEST_F(MainScreen, ItsButtonsDoNothingOnceTheRunHasBegun) {
  GoToMainScreen();
  // Level 4 opens the endless mode, so a low level cannot be the reason why its button does
  // nothing below. The handlers are called directly, without needing a reachable button.
  DataManager::UserData()->level = 4;
  Tap("PlayButton");
  for (const char* button : {"EndlessButton", "IncomeButton"}) Named<Button>(button).onClick();
  EXPECT_EQ(State(), GameState::Ready);
  EXPECT_TRUE(UIManager::listPopup.empty());
}

TEST_F(MainScreen, EndlessOpensAtLevelFourAndLeavingItFindsAStage) {
  GoToMainScreen();
  EXPECT_TRUE(Reads("STAGE 1-1") && Reads("UNLOCK"));
  EXPECT_FALSE(CanPress("EndlessButton"));

  DataManager::UserData()->level = 4;
  DataManager::StageGroupAsset->NextStage();
  for (const bool isReturnPointLost : {false, true}) {
    GameStateManager::Shop();
    RunSeconds(1);
    GameStateManager::Idle();
    RunSeconds(1);
    Tap("EndlessButton");
    ASSERT_TRUE(Reaches(GameState::Ready));
    EXPECT_EQ(DataManager::CurrentStage()->mode, StageMode::Endless);

    RunSeconds(0.4);
    // The saved name now matches no stage, so leaving the endless mode falls back to "STAGE 1-1"
    // instead of the "STAGE 1-2" it was entered from.
    if (isReturnPointLost) Preferences::SetString("lastCurrentStage", "gone");
    GameStateManager::LoadGame();
    GoToMainScreen();
    EXPECT_TRUE(Reads(isReturnPointLost ? "STAGE 1-1" : "STAGE 1-2"));
  }
}

TEST_F(MainScreen, TheLoadingBarNeverReadsAHundredAndCanRollBack) {
  GoToMainScreen();
  UILoadGame::Init(true);
  RunSeconds(2);
  // Halfway from 0.5 to 1 is 0.75, read as 75.
  UILoadGame::Process(0.5f, 1, 0.5f, "x");
  EXPECT_TRUE(Reads("75") && Reads("x"));
  // A progress of 1.02 would read as 102, so the bar keeps its 75, while the empty text gives way
  // to the default message.
  UILoadGame::Process(0, 1, 1.02f, "");
  EXPECT_TRUE(Reads("75") && Reads("Processing... please wait!"));

  bool isHidden = false;
  UIManager::DoStartCoroutine(UILoadGame::DoRollBack([&] { isHidden = true; }, true, ""));
  EXPECT_TRUE(RunUntil([&] { return isHidden; }, 2));
  EXPECT_LE(UILoadGame::currentProcess.Get(), 0);
}
