#pragma once

#include <any>

#include "engine/prelude.h"
#include "quillkit/game_state.h"

// What a request hands to the subscribers; usually nothing.
using StateData = std::any;

// Takes the new state, the one before it and the request's data.
using StateDelegate = Delegate<GameState, GameState, const StateData&>;

// Holds the one state that the whole application runs on. A request made inside a broadcast is broadcast at once;
// the outer broadcast then goes on with the values it began with.
class GameStateManager final : public engine::Component {
 public:
  static inline Static<StateDelegate> OnStateChanged;
  // Holds back the save that a pause of the application would make.
  static inline Static<bool> isBusy;

  // Both are `None` without a manager.
  static GameState CurrentState() { return instance ? instance->current : GameState::None; }
  static GameState LastState() { return instance ? instance->lastState : GameState::None; }

  template <class... States>
  static bool IsIn(States... states) {
    const GameState now = CurrentState();
    return ((now == states) || ...);
  }

  static void None(StateData data = {}) { Request(GameState::None, std::move(data)); }
  static void LoadMain(StateData data = {}) { Request(GameState::LoadMain, std::move(data)); }
  static void LoadGame(StateData data = {}) { Request(GameState::LoadGame, std::move(data)); }
  static void Init(StateData data = {}) { Request(GameState::Init, std::move(data)); }
  static void Play(StateData data = {}) { Request(GameState::Play, std::move(data)); }
  // With `force` it passes through `None`, and so is broadcast even when the state is `Idle` already.
  static void Idle(StateData data = {}, bool force = false);
  static void Pause(StateData data = {}) { Request(GameState::Pause, std::move(data)); }
  static void Restart(StateData data = {}) { Request(GameState::Restart, std::move(data)); }
  static void RebornCheckPoint(StateData data = {}) { Request(GameState::RebornCheckPoint, std::move(data)); }
  static void RebornContinue(StateData data = {}) { Request(GameState::RebornContinue, std::move(data)); }
  static void GameOver(StateData data = {}) { Request(GameState::GameOver, std::move(data)); }
  static void Complete(StateData data = {}) { Request(GameState::Complete, std::move(data)); }
  static void WaitGameOver(StateData data = {}) { Request(GameState::WaitGameOver, std::move(data)); }
  static void WaitComplete(StateData data = {}) { Request(GameState::WaitComplete, std::move(data)); }
  static void Ready(StateData data = {}) { Request(GameState::Ready, std::move(data)); }
  static void Next(StateData data = {}) { Request(GameState::Next, std::move(data)); }
  static void Tutorial(StateData data = {}) { Request(GameState::Tutorial, std::move(data)); }
  static void Shop(StateData data = {}) { Request(GameState::InShop, std::move(data)); }
  static void InitWave(StateData data = {}) { Request(GameState::WaveInit, std::move(data)); }
  static void Voting(StateData data = {}) { Request(GameState::Voting, std::move(data)); }
  static void Finishing(StateData data = {}) { Request(GameState::Finishing, std::move(data)); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnApplicationPause(bool isPaused) override { isBusy = isPaused; }

 private:
  static void Request(GameState state, StateData data);

  static inline Static<Ref<GameStateManager>> instance;
  static inline Static<StateData> stateChangedData;

  GameState lastState = GameState::None;
  GameState current = GameState::None;
};
