#pragma once

#include "quillkit/game_state_manager.h"

// Turns each state broadcast into one handler call. It subscribes when it starts, and so misses earlier broadcasts.
class GameStateHandlers : public engine::Component {
 public:
  static constexpr const char* GameTweenId = "GAME_TWEEN_ID";

  // Both ease the time scale in real time.
  void DOSlowMotion(float endValue = 0.1f, float timeAnimation = 0.5f, Action actionOnDone = {});
  void DOStopSlowMotion(float timeAnimation = 0.25f, float timeDelay = 1, Action actionOnDone = {});

  void OnCreate() override;
  void OnStart() override;

 protected:
  virtual void IdleGame(const StateData& data) = 0;
  virtual void LoadGame(const StateData& data) = 0;
  virtual void InitGame(const StateData& data) = 0;
  // `Play` reaches `ResumeGame` after `Pause`, and `PlayGame` otherwise.
  virtual void PlayGame(const StateData& data) = 0;
  virtual void PauseGame(const StateData& data) = 0;
  virtual void ResumeGame(const StateData& data) = 0;
  virtual void RestartGame(const StateData& data) = 0;
  virtual void NextGame(const StateData& data) = 0;
  virtual void WaitingGameOver(const StateData& data) = 0;
  virtual void WaitingGameComplete(const StateData& data) = 0;
  virtual void RebornContinueGame(const StateData& data) = 0;
  virtual void RebornCheckPointGame(const StateData& data) = 0;
  virtual void GameOver(const StateData& data) = 0;
  virtual void CompleteGame(const StateData& data) = 0;
  virtual void ReadyGame(const StateData& data) = 0;
  virtual void LoadMain(const StateData&) {}
  virtual void TutotialGame(const StateData&) {}
  virtual void GoToShop(const StateData&) {}
  virtual void GoToInitWave(const StateData&) {}
  virtual void GoToVoting(const StateData&) {}
  virtual void GoToFinishing(const StateData&) {}

 private:
  void StateManager_OnStateChanged(GameState current, GameState last, const StateData& data);
};

// The base of a scene-wide manager `T` that has a handler for every state.
template <class T>
class GameManagerBase : public GameStateHandlers {
 public:
  void OnCreate() override {
    instance = static_cast<T*>(this);
    GameStateHandlers::OnCreate();
  }

 protected:
  static inline Static<Ref<T>> instance;
};
