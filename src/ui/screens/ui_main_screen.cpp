/*
 * Offers the ways out of the main screen: the normal stage, the endless mode and the income popup.
 * Each press acts only in `Idle`, so one that comes late, with a game already loading, does
 * nothing. The play button is also switched off while the screen comes in and once it has been
 * used, and the next showing brings it back.
 */
#include "ui/screens/ui_main_screen.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "match/game_core_manager.h"
#include "ui/insistent_show.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/popups/popup_in_come.h"

using namespace engine;

namespace {

// The texts below name the stage for this level, so they have to change along with it. Level 3 is
// still locked, 4 is not.
constexpr int kEndlessLevel = 4;

bool IsEndlessUnlocked() { return DataManager::UserData()->level >= kEndlessLevel; }

}  // namespace

void UIMainScreen::OnCreate() {
  anim = GetComponent<UIAnimation>();
  BindClick(endlessBtn, this, &UIMainScreen::PlayEndless);
  BindClick(playBtn, this, &UIMainScreen::Play);
  BindClick(adsBtn, this, &UIMainScreen::OpenIncome);
}

void UIMainScreen::OnEnable() {
  // The screen can be enabled before the user data is there, and the unlock check reads it
  // directly.
  if (!DataManager::UserData()) return;
  const bool isUnlocked = IsEndlessUnlocked();
  SetLabel(endlessTitle, isUnlocked ? "RAID" : "UNLOCK");
  SetLabel(endlessStatus, isUnlocked ? "ENDLESS" : "STAGE 1-5");
  endlessBtn->interactable = isUnlocked;
}

void UIMainScreen::Show(Action onStart, Action onCompleted) {
  playBtn->SetEnabled(false);
  ShowInsistently(anim, std::move(onStart), [button = playBtn, onCompleted] {
    // Enabled before the callback, so that a callback which changes the button has the last word.
    button->SetEnabled(true);
    CallIfSet(onCompleted);
  });
}

void UIMainScreen::Play() {
  if (!GameStateManager::IsIn(GameState::Idle)) return;
  playBtn->SetEnabled(false);
  GameCoreManager::PlayNormal();
}

void UIMainScreen::PlayEndless() {
  if (!GameStateManager::IsIn(GameState::Idle)) return;
  // Checked again at the press, as the button's look was set when the screen was last enabled.
  if (!IsEndlessUnlocked()) return UIToast::ShowNotice("Unlock at STAGE 1-5");
  GameStateManager::LoadGame(StageMode::Endless);
}

void UIMainScreen::OpenIncome() {
  if (GameStateManager::IsIn(GameState::Idle)) PopupInCome::Show();
}

void UIMainScreen::Describe(Fields& fields) {
  // `anim` is not listed, since `OnCreate` takes it from the same object.
  fields("playBtn", playBtn).Required();
  fields("adsBtn", adsBtn);
  fields("endlessBtn", endlessBtn).Required();
  fields("endlessTitle", endlessTitle);
  fields("endlessStatus", endlessStatus);
}
