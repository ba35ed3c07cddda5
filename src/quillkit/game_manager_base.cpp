#include "quillkit/game_manager_base.h"

#include "engine/platform/device.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

Tween EaseTimeScale(float from, float to, float duration, Action onDone) {
  return Tween::Value(from, to, duration, Time::SetScale)
      .SetEase(Ease::OutCubic)
      .InRealTime()
      .OnComplete(std::move(onDone));
}

}  // namespace

void GameStateHandlers::DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone) {
  EaseTimeScale(1, endValue, timeAnimation, std::move(actionOnDone));
}

void GameStateHandlers::DOStopSlowMotion(float timeAnimation, float timeDelay, Action actionOnDone) {
  EaseTimeScale(Time::Scale(), 1, timeAnimation, std::move(actionOnDone)).SetDelay(timeDelay);
}

void GameStateHandlers::OnCreate() { Device::SetTargetFrameRate(60); }

void GameStateHandlers::OnStart() {
  GameStateManager::OnStateChanged.Add(this, &GameStateHandlers::StateManager_OnStateChanged);
}

void GameStateHandlers::StateManager_OnStateChanged(GameState current, GameState last, const StateData& data) {
  switch (current) {
    case GameState::LoadMain:
      return LoadMain(data);
    case GameState::Idle:
      return IdleGame(data);
    case GameState::LoadGame:
      return LoadGame(data);
    case GameState::Init:
      return InitGame(data);
    case GameState::Ready:
      return ReadyGame(data);
    case GameState::Play:
      return last == GameState::Pause ? ResumeGame(data) : PlayGame(data);
    case GameState::Pause:
      return PauseGame(data);
    case GameState::RebornContinue:
      return RebornContinueGame(data);
    case GameState::RebornCheckPoint:
      return RebornCheckPointGame(data);
    case GameState::WaitGameOver:
      return WaitingGameOver(data);
    case GameState::GameOver:
      return GameOver(data);
    case GameState::WaitComplete:
      return WaitingGameComplete(data);
    case GameState::Complete:
      return CompleteGame(data);
    case GameState::Restart:
      return RestartGame(data);
    case GameState::Next:
      return NextGame(data);
    case GameState::Tutorial:
      return TutotialGame(data);
    case GameState::InShop:
      return GoToShop(data);
    case GameState::WaveInit:
      return GoToInitWave(data);
    case GameState::Voting:
      return GoToVoting(data);
    case GameState::Finishing:
      return GoToFinishing(data);
    case GameState::None:
    case GameState::WaitReborn:
      return;
  }
}
