#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "quillkit/game_manager_base.h"
#include "quillkit/payload.h"

namespace engine {
class Toggle;
}
class PopupSkin;
class PopupWeapon;
class UIAnimation;
class UIGameOver;
class UIInGame;
class UIMainScreen;

// The interface's side of the game states: it drives the application's start, then gives each state its screens.
class GameUIManager final : public GameManagerBase<GameUIManager> {
 public:
  // Both are null without an instance.
  static Ref<UIMainScreen> MainScreen();
  static Ref<UIGameOver> GameOverScreen();

  // The clean-screen switch, for recordings: it also hides the joystick and bypasses adverts.
  static bool IsHideObjectInGame();
  void CheckHideObject(bool isOn);

  // Offers the newer version. The game goes on whatever the answer.
  void ForeUpdate();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  // The start, in game_ui_manager_start_up.cpp.
  engine::Routine LoadGameData();
  engine::Routine GoOnAfterPrompt();
  void HideSplash();

  void IdleGame(const StateData& data) override;
  void GoToShop(const StateData& data) override;
  void LoadGame(const StateData& data) override;
  void InitGame(const StateData& data) override;
  void ReadyGame(const StateData& data) override;
  void PlayGame(const StateData& data) override;
  void PauseGame(const StateData& data) override;
  void ResumeGame(const StateData& data) override { PlayGame(data); }
  void RestartGame(const StateData&) override { GameStateManager::LoadGame(); }
  void NextGame(const StateData&) override { GameStateManager::LoadGame(); }
  void GoToInitWave(const StateData& data) override;
  void WaitingGameOver(const StateData& data) override;
  void WaitingGameComplete(const StateData& data) override;
  void GameOver(const StateData& data) override { ShowResult(GameState::GameOver, data); }
  void CompleteGame(const StateData& data) override { ShowResult(GameState::Complete, data); }
  void RebornContinueGame(const StateData& data) override;
  void RebornCheckPointGame(const StateData& data) override { RebornContinueGame(data); }

  void OnWaveStartHandle(Payload);
  engine::Routine SwapLoadingForPlay();
  void ShowResult(GameState outcome, const StateData& data);

  // The splash stays for at least so many seconds after `startLoadTime`.
  float waitTimeForLoadAd = 1;
  Ref<UIAnimation> splashScreen;
  Ref<UIMainScreen> mainScreen;
  Ref<PopupSkin> popupSkin;
  Ref<PopupWeapon> popupWeapon;
  Ref<UIInGame> inGameScreen;
  Ref<UIGameOver> gameOverScreen;
  engine::DateTime startLoadTime;
  Ref<engine::Toggle> hideObjectInGameToggle;
  std::vector<Ref<SceneObject>> hideObjectInGame;
};
