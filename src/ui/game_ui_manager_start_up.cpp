/*
 * Runs the application's start as one routine spread over many frames. Saved data comes first,
 * because the records, the theme and the shops follow it; then the routine either offers an update
 * or loads the game. The splash goes once this work and its minimum time are both over. With an
 * offer, a second routine waits for the message box to close and then opens the main screen,
 * whichever answer was given.
 */
#include "audio_fx/sound_manager.h"
#include "data/data_manager.h"
#include "data/theme_manager.h"
#include "match/debug_mode.h"
#include "services/analytics_manager.h"
#include "services/cloud_helper.h"
#include "ui/game_ui_manager.h"
#include "ui/notices/popup_mes.h"
#include "ui/notices/ui_toast.h"
#include "ui/remote_tuning.h"
#include "ui/screens/ui_main_screen.h"
#include "ui/shops/popup_skin.h"
#include "ui/shops/popup_weapon.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr float kLoadingNoticeTime = 3;

void RecordStart(UserData& user) {
  const int build = UIManager::BundleVersion();
  // Zero marks a record that has not seen a start yet. The install version is written only then
  // and kept afterwards, so build 12 on a record installed with build 10 takes the update branch.
  if (user.VersionInstall() == 0) {
    user.SetVersionInstall(build);
    CloudHelper::SetUser("Type", "New");
    AnalyticsManager::LogEvent("User_New");
  } else if (user.VersionInstall() != build) {
    CloudHelper::SetUser("Type", "Update");
    AnalyticsManager::LogEvent("User_Update");
  }
  AnalyticsManager::AdOneLogOpen();
  user.SetVersionCurrent(build);
}

}  // namespace

Routine GameUIManager::LoadGameData() {
  UIToast::ShowLoading("Loading...Please wait!!", kLoadingNoticeTime);
  co_await DataManager::DoLoad();
  // Everything below dereferences the user record, so the routine does not go on until there is
  // one.
  while (!DataManager::UserData()) {
    DebugMode::Log("Load game data...");
    co_await NextFrame();
  }
  SoundManager::LoadAllSounds();
  co_await FetchRemoteTuning();
  RecordStart(*DataManager::UserData());

  GameStateManager::LoadMain();
  ThemeManager::Load();
  if (popupSkin) co_await popupSkin->FillData();
  if (popupWeapon) co_await popupWeapon->FillData();

  // `RecordStart` has already stored the running build as the current version, so this compares
  // the running build. With a suggested version of 41, build 40 gets the offer and build 41 does
  // not.
  if (DataManager::UserData()->VersionCurrent() < DataManager::GameConfig().suggestUpdateVersion) {
    ForeUpdate();
  } else {
    GameStateManager::LoadGame();
    while (!GameStateManager::IsIn(GameState::Idle)) co_await NextFrame();
  }

  // A wall clock that was set back must not hold the splash.
  const auto secondsTaken = [this] { return std::abs(DateTime::Now() - startLoadTime); };
  while (secondsTaken() < waitTimeForLoadAd) co_await NextFrame();
  HideSplash();
  Log::Info("loadGameIn: {}s", Saturate(secondsTaken()));
}

void GameUIManager::ForeUpdate() {
  PopupMes::Show("New version avaiable!",
                 "We are trying to improve the game quality by updating it regularly.\n"
                 "Please update new version for the best experience!",
                 "Update", UIManager::OpenStorePage, "Later");
  // Started after the box is asked to show, because a hidden box ends the wait at once. That also
  // lets the game go on when there is no box at all.
  StartRoutine(GoOnAfterPrompt());
}

// It watches the box instead of waiting for an answer, since the back key gives none.
Routine GameUIManager::GoOnAfterPrompt() {
  while (PopupMes::Status() != UIAnimStatus::IsHide) co_await NextFrame();
  HideSplash();
  mainScreen->Show({}, [] { GameStateManager::LoadGame(); });
}

void GameUIManager::HideSplash() {
  if (splashScreen) splashScreen->Hide();
}
