/*
 * Brings the game to a wanted state by text commands to the playtest and by direct calls to the
 * game's managers. Load, Enter and Win all go through Do, which throws on a bad reply, so none of
 * them carries on from a state that was not reached.
 */
#include "bench/driver.h"

#include "data/data_manager.h"
#include "match/game_core_manager.h"
#include "playtest/torvane_game.h"

using namespace engine;

Driver::Driver(Application& application, bool waits)
    : application(application), playtest(application, std::make_unique<TorvaneGame>()) {
  if (!waits) Do("until Play 30");
}

void Driver::Start(const std::function<void()>& runFrame) {
  for (int frame = 0; !GameStateManager::IsIn(GameState::Play); ++frame) {
    // 1800 frames, which is 30 s at 60 frames a second; slow frames do not use the limit up
    // sooner.
    if (frame == 30 * 60) throw std::runtime_error("the first stage did not come into play within 30 s");
    runFrame();
  }
}

void Driver::Do(const std::string& command) {
  const Reply reply = playtest.Execute(command);
  // A command can answer ok while the game raised an exception, so both are checked.
  if (reply["ok"] != true || reply["exceptions"] != 0) throw std::runtime_error(command + ": " + reply.dump());
}

void Driver::Load(const Asset<StageData>& stage) {
  DataManager::SetCurrentStage(stage);
  GameStateManager::LoadGame(stage->mode);
  Do(stage->mode == StageMode::Endless ? "until Ready 30" : "until Idle 30");
}

void Driver::Enter(const Asset<StageData>& stage) {
  Load(stage);
  // The endless stage is not in Idle here and needs no start.
  if (GameStateManager::IsIn(GameState::Idle)) GameCoreManager::PlayNormal();
  Do("until Play 30");
}

void Driver::Win() {
  Do("key =");
  Do("until Complete 30");
}
