/*
 * Answers each game state with its screens, sounds, music and time scale. Loading picks a stage
 * and prepares its content, then goes either to the main screen or straight into play. The ready
 * state swaps the loading screen for the in-game one and starts play after a short wait; a new
 * wave stops for a skill pick, and the end of a run leads to the result screen. Many steps run
 * later, from routines, tweens and callbacks, so they look at the state again before they change
 * it.
 */
#include "ui/game_ui_manager.h"

#include "audio_fx/music_manager.h"
#include "audio_fx/sound_manager.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "match/game_core_manager.h"
#include "match/load_game_content.h"
#include "quillkit/event_dispatcher.h"
#include "services/ads_manager.h"
#include "ui/optional_views.h"
#include "ui/screens/popup_skill_select.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_in_game.h"
#include "ui/screens/ui_load_game.h"
#include "ui/screens/ui_main_screen.h"
#include "ui/shops/popup_skin.h"
#include "ui/shops/popup_weapon.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr float kMusicFadeIn = 1;
constexpr float kReadyPollTime = 0.1f;
constexpr float kReadyTime = 0.5f;
constexpr int kCrowdSounds = 3;

// The squad's fall, in game time.
constexpr float kSlowMotionScale = 0.25f;
constexpr float kSlowMotionDelay = 0.25f;
constexpr float kSlowMotionTime = 0.5f;
constexpr float kGameOverDelay = 1;

void PlayCrowd(const std::string& sound) {
  // The callers' names end in a 0 that the number completes: with 2, "sfx_crowd_oohs_0" becomes
  // "sfx_crowd_oohs_02".
  SoundManager::Play(sound + std::to_string(Random::Range(1, kCrowdSounds + 1)));
}

bool IsEndless(const Asset<StageData>& stage) { return stage && stage->mode == StageMode::Endless; }

// Prefers the last stage, then the first one of the current group. The result is null if that
// group is missing or empty.
Asset<StageData> StageToReturnTo() {
  if (Asset<StageData> last = DataManager::StageGroupAsset->LastStage()) return last;
  const Asset<StageGroup> group = DataManager::CurrentStageGroup();
  return group && !group->stages.empty() ? group->stages.front() : nullptr;
}

void ChooseStage(const StateData& data) {
  // The pointer form of `any_cast` gives null for empty data or another type instead of throwing,
  // so a load without a mode counts as one that does not ask for the endless stage. Such a load
  // leaves an endless stage for a regular one and keeps a regular stage as it is.
  const StageMode* wanted = std::any_cast<StageMode>(&data);
  if (wanted && *wanted == StageMode::Endless) {
    DataManager::SetCurrentStage(DataManager::StageGroupAsset->endlessStage);
  } else if (IsEndless(DataManager::CurrentStage())) {
    DataManager::SetCurrentStage(StageToReturnTo());
  }
}

bool CanAffordAnUpgrade() {
  // One affordable upgrade is enough, and having exactly its price counts.
  return std::ranges::any_of(
      std::array{EventID::OnUIUpgradeSquad, EventID::OnUIUpgradeDamage, EventID::OnUIUpgradeIncome},
      [](EventID upgrade) { return CoinManager::TotalCoin() >= CoinManager::GetUpgradePrice(upgrade); });
}

// The main screen is only worth a stop on a restart when there is something to buy there.
void EnterLoadedStage(bool isRestart) {
  // With 90 coins and a cheapest upgrade at 100, a restart goes straight into play; with 100 coins
  // it stops at the main screen. A load that is no restart stops there too, unless the stage is
  // endless. A stage that is not loaded leads to the main screen in every case.
  const bool skipsMainScreen = IsEndless(DataManager::CurrentStage()) || (isRestart && !CanAffordAnUpgrade());
  if (skipsMainScreen && GameCoreManager::IsStageLoaded()) {
    GameCoreManager::PlayNormal();
  } else {
    GameStateManager::Idle();
  }
}

void PlayIfFirstStart() {
  if (!DataManager::IsFirstTime || DataManager::GameConfig().playAtFirstTime != 1) return;
  if (!GameStateManager::IsIn(GameState::Idle) || !GameCoreManager::IsStageLoaded()) return;
  // Cleared only once all the checks have passed, so a call that comes too early leaves the first
  // start to a later one. It is cleared before play begins, so a further call cannot start play
  // again.
  DataManager::IsFirstTime = false;
  GameCoreManager::PlayNormal();
}

// A card pick, or the end of the run, may overtake the way into play; neither must be undone by it.
void PlayIfStill(GameState state) {
  if (GameStateManager::IsIn(state)) GameStateManager::Play();
}

// Play needs the ready state twice: once to end the polling, and again after the extra half
// second, during which the state may have moved on.
Routine WaitThenPlay() {
  while (!GameStateManager::IsIn(GameState::Ready)) co_await Seconds(kReadyPollTime);
  co_await Seconds(kReadyTime);
  PlayIfStill(GameState::Ready);
}

}  // namespace

Ref<UIMainScreen> GameUIManager::MainScreen() { return instance ? instance->mainScreen : nullptr; }

Ref<UIGameOver> GameUIManager::GameOverScreen() { return instance ? instance->gameOverScreen : nullptr; }

bool GameUIManager::IsHideObjectInGame() {
  return instance && instance->hideObjectInGameToggle && instance->hideObjectInGameToggle->IsOn();
}

void GameUIManager::CheckHideObject(bool isOn) { SetAllShown(hideObjectInGame, !isOn); }

void GameUIManager::OnCreate() {
  GameManagerBase::OnCreate();
  SetShown(splashScreen, true);
  // Taken before `OnStart` launches the loading routine, which measures the splash's minimum time
  // from here.
  startLoadTime = DateTime::Now();
  RegisterListener(EventID::OnWaveStart, {this, &GameUIManager::OnWaveStartHandle});
}

void GameUIManager::OnStart() {
  GameManagerBase::OnStart();
  StartRoutine(LoadGameData());
  if (!hideObjectInGameToggle) return;
  // Applies the switch's present position once, since the listener is added only afterwards.
  CheckHideObject(hideObjectInGameToggle->IsOn());
  hideObjectInGameToggle->onValueChanged.Add(this, &GameUIManager::CheckHideObject);
}

void GameUIManager::IdleGame(const StateData&) {
  UILoadGame::Hide();
  mainScreen->Show({}, PlayIfFirstStart);
  inGameScreen->Hide();
  gameOverScreen->Hide();
  if (popupSkin) popupSkin->Hide();
  if (popupWeapon) popupWeapon->Hide();
}

void GameUIManager::GoToShop(const StateData&) { mainScreen->Hide(); }

void GameUIManager::LoadGame(const StateData& data) {
  SoundManager::Play("ReloadAug");
  // `RestartGame` asks for a load directly, so the state before this one tells a restart from
  // other loads. The value is captured for the callback, which then does not depend on what the
  // last state is by the time it runs.
  const bool isRestart = GameStateManager::LastState() == GameState::Restart;
  // Undoes a time scale left over from the previous run, but leaves it alone while an advert is
  // showing.
  if (!AdsManager::IsAdvertShowing()) Time::SetScale(1);
  // Has to come before the preparation, which is given the current stage.
  ChooseStage(data);
  LoadGameContent::PrepairDataToPlay(DataManager::CurrentStage(), [isRestart] { EnterLoadedStage(isRestart); });
}

void GameUIManager::InitGame(const StateData&) {
  UIManager::HidePopups();
  // Cancels the delayed game over that `WaitingGameOver` tagged with this object, so it cannot end
  // the run that is being set up.
  Tween::Kill(this);
}

void GameUIManager::ReadyGame(const StateData&) { StartRoutine(SwapLoadingForPlay()); }

Routine GameUIManager::SwapLoadingForPlay() {
  // Moves the progress on once a frame and keeps the loading screen up until it reaches 1.
  while (UILoadGame::currentProcess < 1) {
    UILoadGame::Process(0, 1, UILoadGame::kOneStep, "");
    co_await NextFrame();
  }
  UILoadGame::Hide();
  mainScreen->Hide();
  inGameScreen->Show();
  co_await WaitThenPlay();
}

void GameUIManager::PlayGame(const StateData&) { MusicManager::UnPause(kMusicFadeIn); }

void GameUIManager::PauseGame(const StateData&) { MusicManager::Pause(); }

void GameUIManager::OnWaveStartHandle(Payload) {
  // A stray bullet can finish a wave after the squad has fallen. A pick would then cancel the ending.
  using enum GameState;
  if (!GameStateManager::IsIn(WaitGameOver, GameState::GameOver, WaitComplete, Complete)) GameStateManager::InitWave();
}

void GameUIManager::GoToInitWave(const StateData&) {
  PopupSkillSelect::Show([] { PlayIfStill(GameState::WaveInit); });
}

void GameUIManager::WaitingGameOver(const StateData& data) {
  // Time slows from 1 to 0.25 between 0.25 and 0.75 seconds, then jumps back to 1. The result is
  // due at 1 second, after the slow motion has ended.
  Tween::Value(1, kSlowMotionScale, kSlowMotionTime, Time::SetScale).SetDelay(kSlowMotionDelay).OnComplete([] {
    Time::SetScale(1);
  });
  PlayCrowd("sfx_crowd_oohs_0");
  Tween::DelayedCall(kGameOverDelay, [data] {
    // The state may have changed during the delay, for instance through a new load; the run is
    // ended only if it is still waiting for that.
    if (GameStateManager::IsIn(GameState::WaitGameOver)) GameStateManager::GameOver(data);
  }).SetId(this);
}

void GameUIManager::WaitingGameComplete(const StateData&) { PlayCrowd("sfx_crowd_applause_0"); }

void GameUIManager::ShowResult(GameState outcome, const StateData& data) {
  // A run can end under an open pick, whose cards would lie over the result's.
  if (PopupSkillSelect::instance) PopupSkillSelect::instance->Hide();
  // The win shortcut works there too, and the stage strip is filled only when the screen comes back.
  mainScreen->Hide();
  inGameScreen->Hide();
  gameOverScreen->Show(outcome, data);
}

void GameUIManager::RebornContinueGame(const StateData&) {
  // `ShowResult` has hidden the in-game screen as well. It comes back through `SwapLoadingForPlay`
  // when the ready state is reached.
  gameOverScreen->Hide();
  GameStateManager::Init();
  StartRoutine(WaitThenPlay());
}

// The three required screens are used without a null check throughout the state handlers. The
// other references may be left empty and are tested before use.
void GameUIManager::Describe(Fields& fields) {
  fields("waitTimeForLoadAd", waitTimeForLoadAd);
  fields("splashScreen", splashScreen);
  fields("mainScreen", mainScreen).Required();
  fields("popupSkin", popupSkin);
  fields("popupWeapon", popupWeapon);
  fields("inGameScreen", inGameScreen).Required();
  fields("gameOverScreen", gameOverScreen).Required();
  fields("hideObjectInGameToggle", hideObjectInGameToggle);
  fields("hideObjectInGame", hideObjectInGame);
}
