#pragma once

#include "quillkit/game_manager_base.h"

// The game's own side of the states: the time scale around a pause, the step from the win to its result, the ready
// message, and the order in which the battle's managers are set up and torn down.
class GameCoreManager final : public GameManagerBase<GameCoreManager> {
 public:
  // The scene of every stage but the endless one. When empty, each stage has the scene of its id.
  static const std::string& DefaultScene() { return instance->defaultScene; }

  // False before the first load has ended, and after one that failed.
  static bool IsStageLoaded() { return instance && instance->isStageLoaded; }

  // Requests `Ready` for the loaded stage, or else another try at loading it.
  static void PlayNormal();

  static engine::Routine LoadAll();
  static engine::Routine UnloadAll();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void IdleGame(const StateData&) override;
  void LoadGame(const StateData&) override;
  void PauseGame(const StateData&) override;
  void ResumeGame(const StateData&) override;
  void WaitingGameComplete(const StateData&) override;
  void InitGame(const StateData&) override { LogGoto("InitGame"); }
  void ReadyGame(const StateData&) override { LogGoto("ReadyGame"); }
  void PlayGame(const StateData&) override { LogGoto("PlayGame"); }
  void RebornContinueGame(const StateData&) override { LogGoto("RebornContinueGame"); }
  void RebornCheckPointGame(const StateData&) override { LogGoto("RebornCheckPointGame"); }
  void WaitingGameOver(const StateData&) override { LogGoto("WaitingGameOver"); }
  void GameOver(const StateData&) override { LogGoto("GameOver"); }
  void CompleteGame(const StateData&) override { LogGoto("CompleteGame"); }
  void RestartGame(const StateData&) override { LogGoto("RestartGame"); }
  void NextGame(const StateData&) override { LogGoto("NextGame"); }

  static void LogGoto(std::string_view handler) { engine::Log::Info("Game Core goto {}", handler); }

  std::string defaultScene;
  float timeScaleAtPause = 0;
  bool isStageLoaded = false;
};
