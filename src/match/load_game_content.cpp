/*
 * Replaces the running stage with another while a progress bar and a tip are shown.
 * PrepairDataToPlay starts a routine that moves the bar a little, awaits SwapStage, and then fills
 * the bar before calling back. SwapStage tears down the battle, unloads its scene, loads the next
 * one and sets up its battle, in that order. Errors travel as exceptions to the one handler in the
 * routine, which returns the game to Idle.
 */
#include "match/load_game_content.h"

#include "data/localized_manager.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "match/game_core_manager.h"
#include "ui/notices/popup_mes.h"
#include "ui/notices/ui_toast.h"
#include "ui/screens/ui_load_game.h"

using namespace engine;

namespace {

// The scene at index 0 stays loaded during a swap; the stage sits behind it.
constexpr int kStageSceneIndex = 1;
constexpr float kTipTime = 5;
// How far the bar moves before the work begins.
constexpr float kHeadStart = 0.1f;

Routine Finish(std::shared_ptr<const SceneOperation> operation) {
  while (!operation->isDone) co_await NextFrame();
  // The operation reports failure as text; throwing it lets SwapStage stop at the failed step.
  if (!operation->error.empty()) throw ContentError(operation->error);
}

std::string SceneOf(const StageData& stage) {
  const std::string& shared = GameCoreManager::DefaultScene();
  // An endless stage uses its own id even when a shared scene is set.
  return stage.mode == StageMode::Endless || shared.empty() ? stage.id : shared;
}

std::string ErrorText(FileStatus status) {
  const auto key = [](const char* name) { return LocalizedManager::Key(name); };
  if (status == FileStatus::TimeOut) return key("base_DownloadFirstTime") + "\n\n" + key("base_DownloadTimeOut");
  if (status == FileStatus::NoInternet)
    return key("base_DownloadFirstTime") + "\n\n" + key("base_PleaseCheckYourInternetConnection");
  return key("base_SomethingWrongs") + "\n ERROR #" + NameOf(status);
}

}  // namespace

void LoadGameContent::Describe(Fields& fields) { fields("tips", tips); }

void LoadGameContent::PrepairDataToPlay(Asset<StageData> stage, Action onDone) {
  instance->StartRoutine(instance->DoPrepairDataToPlay(std::move(stage), std::move(onDone)));
}

void LoadGameContent::ShowError(FileStatus status) {
  PopupMes::Show("Oops...!", ErrorText(status), "Ok", {}, "Cancel", {}, true);
}

void LoadGameContent::ShowTip() const { UIToast::ShowLoading(RandomTip(), kTipTime, UIToast::IconTip()); }

Routine LoadGameContent::DoPrepairDataToPlay(Asset<StageData> stage, Action onDone) {
  ShowTip();
  UILoadGame::Init(true);
  while (UILoadGame::currentProcess < kHeadStart) {
    UILoadGame::Process(0, 1, UILoadGame::kOneStep,
                        LocalizedManager::Key("base_Loading") + LocalizedManager::Key("base_PleaseWait"));
    co_await NextFrame();
  }
  // The head start may outlast the first tip, so a new one is shown if it is gone.
  if (UIToast::Status() != UIAnimStatus::IsShow) ShowTip();

  try {
    co_await SwapStage(stage);
  } catch (const std::exception& error) {
    Log::Error("The stage could not be loaded: {}", error.what());
    UIToast::Hide(true);
    ShowError(FileStatus::NotFound);
    GameStateManager::Idle();
    co_return;
  }

  // Leaving LoadGame ends the filling early, and onDone is still called.
  while (GameStateManager::IsIn(GameState::LoadGame) && UILoadGame::currentProcess < 1) {
    UILoadGame::Process(0, 1, UILoadGame::kOneStep, "");
    co_await NextFrame();
  }
  UIToast::Hide(true);
  CallIfSet(onDone);
}

Routine LoadGameContent::SwapStage(Asset<StageData> stage) {
  // The managers are torn down before the scene is unloaded beneath them.
  co_await GameCoreManager::UnloadAll();
  if (Scenes::Count() > kStageSceneIndex) co_await Finish(Scenes::UnloadAsync(kStageSceneIndex));
  co_await NextFrame();

  // Checked only after the unloading, so a missing stage still leaves the old battle removed.
  if (!stage) throw ContentError("there is no current stage");
  co_await Finish(Scenes::LoadAsync(SceneOf(*stage)));
  if (Scenes::Count() > kStageSceneIndex) Scenes::SetActive(kStageSceneIndex);
  // Needs the new scene in place, since it looks up the battle's managers when it starts.
  co_await GameCoreManager::LoadAll();
}
