/*
 * Keeps the player's and the stage's counters in step with the game states. OnGameStateChanged is
 * the single entry: it picks the booking method for the new state, and saves as soon as a win or a
 * loss is booked. GameOver and Complete then add the run's time and count it as finished. The play
 * time is measured from a static start time that BookPlay sets.
 */
#include "match/game_statistics_manager.h"

#include "data/data_manager.h"
#include "match/debug_mode.h"
#include "match/game_mode_manager.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

// Stops at the largest int instead of overflowing.
void Count(int& counter) { counter = SaturatingAdd(counter, 1); }

}  // namespace

int GameStatisticsManager::TimePlayInGameEnd() {
  // Gives 0 before the first play, and also when the clock was set back behind the start time.
  return TimePlayInGameStart.IsEmpty() ? 0 : std::max(Saturate(DateTime::Now() - TimePlayInGameStart), 0);
}

void GameStatisticsManager::OnCreate() {
  instance = this;
  GameStateManager::OnStateChanged.Add(this, &GameStatisticsManager::OnGameStateChanged);
}

void GameStatisticsManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
  // The booking methods dereference the user data unchecked, so this test has to come before them.
  if (current == GameState::LoadMain || !DataManager::UserData()) return;
  // Handled ahead of the stage lookup, because a finished run is booked on the player alone and
  // needs no stage.
  if (current == GameState::GameOver || current == GameState::Complete) return BookFinishedRun();
  const Asset<StageData> stage = DataManager::CurrentStage();
  if (!stage) return;
  switch (current) {
    case GameState::Idle:
      return DebugMode::UpdateWinLose();
    case GameState::Init:
      return UIManager::DelScreenShot();
    case GameState::Play:
      return BookPlay(*stage);
    case GameState::RebornContinue:
    case GameState::RebornCheckPoint:
      return Count(stage->totalReborn);
    case GameState::WaitGameOver:
      BookLoss(*stage);
      // Kept from the moment that it counts, with all that its result settles.
      return DataManager::Save();
    case GameState::WaitComplete:
      BookWin(*stage);
      return DataManager::Save();
    case GameState::Restart:
      return Count(stage->totalRestart);
    default:
      return;
  }
}

// Every entry counts, also the return from a pause or a card pick.
void GameStatisticsManager::BookPlay(StageData& stage) {
  UserData& userData = *DataManager::UserData();
  userData.SetTotalPlay(SaturatingAdd(userData.TotalPlay(), 1));
  Count(stage.count);
  Count(stage.totalPlay);
  TimePlayInGameStart = DateTime::Now();
}

// An endless run leaves lastFail, the fail count and both streaks untouched.
void GameStatisticsManager::BookLoss(StageData& stage) {
  // An endless run always ends so, and is no failure.
  if (GameModeManager::GameMode() == StageMode::Endless) return;
  UserData& userData = *DataManager::UserData();
  lastFail = true;
  Count(stage.totalFail);
  // A loss ends a running win streak: 3 wins and 0 losses become 0 and 0, and the line after this
  // block makes the losses 1.
  if (userData.WinStreak() > 0) {
    userData.SetLoseStreak(0);
    userData.SetWinStreak(0);
  }
  userData.SetLoseStreak(SaturatingAdd(userData.LoseStreak(), 1));
  DebugMode::UpdateWinLose();
}

void GameStatisticsManager::BookWin(StageData& stage) {
  UserData& userData = *DataManager::UserData();
  lastFail = false;
  // Any win raises the player's level, whichever stage was played.
  Count(userData.level);
  Count(stage.totalComplete);
  // The mirror of BookLoss: after 2 losses in a row, a win leaves a lose streak of 0 and a win
  // streak of 1.
  if (userData.LoseStreak() > 0) {
    userData.SetLoseStreak(0);
    userData.SetWinStreak(0);
  }
  userData.SetWinStreak(SaturatingAdd(userData.WinStreak(), 1));
  DebugMode::UpdateWinLose();
}

// `TotalWin` counts the runs that were finished, won or lost.
void GameStatisticsManager::BookFinishedRun() {
  UserData& userData = *DataManager::UserData();
  userData.SetTotalTimePlay(SaturatingAdd(userData.TotalTimePlay(), TimePlayInGameEnd()));
  userData.SetTotalWin(SaturatingAdd(userData.TotalWin(), 1));
}
