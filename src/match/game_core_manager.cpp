/*
 * Answers game state changes with time scale changes and follow-up requests, and sets up or tears
 * down the battle's managers in a fixed order. LoadAll prepares allies, creeps and then bullets,
 * and ends by setting isStageLoaded, which UnloadAll clears first. PlayNormal reads that flag to
 * choose between Ready and another load. PauseGame and ResumeGame share the saved time scale.
 */
#include "match/game_core_manager.h"

#include "battle/spawning/creeps_manager.h"
#include "battle/squad/allies_manager.h"
#include "battle/units/character_cacher.h"
#include "battle/weapons/bullet_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "match/game_mode_manager.h"
#include "match/touch_panel_event_script.h"
#include "services/ads_manager.h"

using namespace engine;

namespace {

constexpr float kCompletionDelay = 1;

// A win would be lost in a start-up or a load, frozen by a pause, hidden by a shop, or dealt on top of a result.
bool CanWinNow() {
  using enum GameState;
  return !GameStateManager::IsIn(None, LoadMain, LoadGame, InShop, Pause, Complete, GameOver);
}

}  // namespace

void GameCoreManager::Describe(Fields& fields) { fields("defaultScene", defaultScene); }

void GameCoreManager::OnStart() {
  GameManagerBase::OnStart();
  TouchPanelEventScript::OnPointerDownHandle.Add(this, [](Vec3) {
    // A touch resumes only from Pause; in other states this handler does nothing.
    if (GameStateManager::IsIn(GameState::Pause)) GameStateManager::Play();
  });
  Scenes::onLoaded.Add(this, [](const Scene& scene) { Log::Info("loaded: {}", scene.name); });
  Scenes::onUnloaded.Add(this, [](const Scene& scene) { Log::Info("unloaded: {}", scene.name); });
}

void GameCoreManager::OnUpdate() {
  // A desktop shortcut that wins the stage.
  if (Input::KeyWentDown(Key::Equals) && CanWinNow()) GameStateManager::WaitComplete();
}

void GameCoreManager::PlayNormal() {
  const Asset<StageData> stage = DataManager::CurrentStage();
  // Without a finished load or a current stage there are no totals to report, so loading is
  // requested instead.
  if (!IsStageLoaded() || !stage) return GameStateManager::LoadGame();
  // Only a bonus stage gets a time limit; the others report a total time of 0.
  const bool isTimed = GameModeManager::GameMode() == StageMode::Bonus;
  GameStateManager::Ready(MessageGSReady{.stageIndex = stage->index,
                                         .totalEnemy = CreepsManager::TotalCreepsInContainers() +
                                                       CreepsManager::TotalCreepsInWaves() +
                                                       CreepsManager::TotalCreepsInZones(),
                                         .totalWave = CreepsManager::TotalWaves(),
                                         .totalTime = isTimed ? DataManager::GameConfig().TimeForBonusStage() : 0});
}

Routine GameCoreManager::LoadAll() {
  const Ref<AlliesManager> allies = AlliesManager::instance;
  const Ref<CreepsManager> creeps = CreepsManager::instance;
  const Ref<BulletManager> bullets = BulletManager::instance;
  if (allies) {
    co_await allies->DoInit();
    co_await NextFrame();
  }
  if (creeps) {
    co_await creeps->DoInit();
    co_await NextFrame();
  }
  // The bullets are prepared from the weapon types of both sides, so this has to follow the two
  // set-ups above.
  if (bullets && allies && creeps) {
    co_await bullets->DoInitPlayer(allies->weaponTypes);
    co_await bullets->DoInitEnemy(creeps->weaponTypes);
    co_await NextFrame();
  }
  // Set last, so the stage does not count as loaded while a set-up is still running. Missing
  // bullets do not prevent it; missing allies or creeps do.
  instance->isStageLoaded = allies && creeps;
}

Routine GameCoreManager::UnloadAll() {
  // Cleared before the first teardown step, so that PlayNormal cannot announce a battle that is
  // half gone.
  instance->isStageLoaded = false;
  if (AlliesManager::instance) co_await AlliesManager::instance->DoDestroy();
  if (CreepsManager::instance) co_await CreepsManager::instance->DoDestroy();
  if (BulletManager::instance) co_await BulletManager::instance->DoDestroy();
  if (CharacterCacher::instance) CharacterCacher::instance->DoDestroy();
}

void GameCoreManager::IdleGame(const StateData&) {
  // While an advert is showing, the time scale is left as it is.
  if (!AdsManager::IsAdvertShowing()) Time::SetScale(1);
  LogGoto("IdleGame");
}

void GameCoreManager::LoadGame(const StateData&) {
  const Asset<StageData> stage = DataManager::CurrentStage();
  LogGoto("LoadGame: " + (stage ? stage->name : ""));
}

void GameCoreManager::PauseGame(const StateData&) {
  LogGoto("PauseGame");
  // Read before the scale is zeroed; in the other order ResumeGame would restore 0 and time would
  // stay frozen.
  timeScaleAtPause = Time::Scale();
  Time::SetScale(0);
}

void GameCoreManager::ResumeGame(const StateData&) {
  LogGoto("ResumeGame");
  Time::SetScale(timeScaleAtPause);
}

void GameCoreManager::WaitingGameComplete(const StateData&) {
  Tween::DelayedCall(kCompletionDelay, [] {
    // The state can change during the delay, so the result is requested only if the win is still
    // pending.
    if (GameStateManager::IsIn(GameState::WaitComplete)) GameStateManager::Complete();
  }).SetId(this);
}
