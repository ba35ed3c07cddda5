#pragma once

#include "engine/core/date_time.h"
#include "quillkit/game_state_manager.h"

struct StageData;

// Books the player's and the stage's counters as the states pass, and holds the values that a run shares between the
// battle and the interface.
class GameStatisticsManager final : public engine::Component {
 public:
  static inline Static<Ref<GameStatisticsManager>> instance;

  // Earned in this run, until the result screen pays it out.
  static inline Static<int> coinEarn;
  static inline Static<int> gemEarn;
  static inline Static<float> ProcessToStar;
  // The last entry to `Play`.
  static inline Static<engine::DateTime> TimePlayInGameStart;

  static inline Static<Delegate<int>> OnScoreChanged;
  static inline Static<Delegate<int>> OnComboChanged;
  static inline Static<Delegate<int>> OnPerfectChanged;
  static inline Static<Delegate<int>> OnStarsChanged;
  static inline Static<Delegate<float>> OnProcessChanged;
  static inline Static<Delegate<float>> OnTotalProcessChanged;

  // Whole seconds since `TimePlayInGameStart`.
  static int TimePlayInGameEnd();

  static int Score() { return score; }
  static void SetScore(int value) { Change(score, value, OnScoreChanged); }
  // The best of the run.
  static int Combo() { return combo; }
  static void SetCombo(int value) { combo = value; }
  static int Perfect() { return perfect; }
  static void SetPerfect(int value) { Change(perfect, value, OnPerfectChanged); }
  static int Stars() { return stars; }
  static void SetStars(int value) { Change(stars, value, OnStarsChanged); }
  static float Process() { return process; }
  static void SetProcess(float value) { Change(process, value, OnProcessChanged); }
  static float TotalProcess() { return totalProcess; }
  static void SetTotalProcess(float value) { OnTotalProcessChanged(totalProcess = value); }

  // The last finished run was lost.
  bool lastFail = false;

  void OnCreate() override;

 private:
  template <class T>
  static void Change(Static<T>& stored, T value, const Delegate<T>& onChanged) {
    if (std::exchange(stored.Get(), value) != value) onChanged(value);
  }

  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  static void BookPlay(StageData& stage);
  void BookLoss(StageData& stage);
  void BookWin(StageData& stage);
  static void BookFinishedRun();

  static inline Static<int> score{-1};
  static inline Static<int> combo;
  static inline Static<int> perfect{-1};
  static inline Static<int> stars;
  static inline Static<float> process;
  static inline Static<float> totalProcess;
};
