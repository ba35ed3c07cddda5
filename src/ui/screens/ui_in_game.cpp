/*
 * Drives the battle's buttons from the game state and the catalog of boosts. Showing the screen
 * fills in the stage name and the boosts, then offers the start if the game is still in `Ready`;
 * from there each state change decides which of the pause controls are up. A boost press goes
 * through the unlock and advert checks before it is applied, and applying it raises the use count
 * that the next press is judged by.
 */
#include "ui/screens/ui_in_game.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "quillkit/event_dispatcher.h"
#include "ui/insistent_show.h"
#include "ui/notices/popup_mes.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/rewarded_claim.h"

using namespace engine;

namespace {

// A buff that the catalog lacks reads as locked.
Asset<InteractData> ItemOf(EventID buff) {
  if (DataManager::InteractsAsset) {
    for (const Asset<InteractData>& item : DataManager::InteractsAsset->list) {
      if (item->interactType == InteractType::Buff && item->buffType == buff) return item;
    }
  }
  // A fresh item instead of null, so callers can read it without a check.
  return std::make_shared<InteractData>();
}

// Speed is earned by adverts at first and is free from then on; the others begin free.
bool NeedsAdvert(const InteractData& item) {
  // Speed at a count of 0 needs an advert and at 1 no longer does. The others are free at 0 and 1,
  // so they give two free uses and ask from a count of 2 on.
  return item.buffType == EventID::OnUIAttackSpeedX2 ? item.count < 1 : item.count > 1;
}

}  // namespace

void UIInGame::OnCreate() {
  if (!anim) anim = GetComponent<UIAnimation>();
  GameStateManager::OnStateChanged.Add(this, &UIInGame::OnGameStateChanged);
  // The captured pointers lead to members of this component, not to the temporary array, so they
  // stay valid for as long as the component does.
  for (const Boost* boost : Boosts()) BindClick(boost->button, this, [this, boost] { PressBoost(*boost); });
}

void UIInGame::OnStart() {
  BindClick(pauseButton, this, &UIInGame::Pause);
  BindClick(backButton, this, &UIInGame::backButtonOnClick);
}

void UIInGame::Show() {
  const auto prepare = [this] {
    if (const Asset<StageData> stage = DataManager::CurrentStage()) SetLabel(stageName, stage->name);
    UpdateUI();
    // A run that was quit left the pause menu open.
    ShowPauseMenu(false);
  };
  const auto offerStart = [this] {
    // The game may have left `Ready` while the screen was animating in, and the start must not be
    // offered then. This comes after `ShowPauseMenu(false)`, which hides the same touch panel.
    if (!GameStateManager::IsIn(GameState::Ready)) return;
    SetShown(playButton, true);
    SetShown(touchPanel, true);
  };
  ShowInsistently(anim, prepare, offerStart);
}

void UIInGame::UpdateUI() {
  for (const Boost* boost : Boosts()) {
    const bool isUnlocked = ItemOf(boost->buff)->isUnlocked;
    SetShown(boost->imageInside, isUnlocked);
    SetShown(boost->adIcon, isUnlocked);
  }
}

bool UIInGame::IsBoostFree(EventID buff) {
  const Asset<InteractData> item = ItemOf(buff);
  return item->isUnlocked && !NeedsAdvert(*item);
}

void UIInGame::Pause() {
  if (GameStateManager::IsIn(GameState::Play)) GameStateManager::Pause();
}

// The buttons linger after the run has ended or been quit.
void UIInGame::Play() {
  if (GameStateManager::IsIn(GameState::Ready, GameState::Pause)) GameStateManager::Play();
}

void UIInGame::backButtonOnClick() {
  if (!GameStateManager::IsIn(GameState::Pause)) return;
  // Cancel has no action, so the game stays paused; the run is dropped only through the second
  // button.
  PopupMes::Show("QUIT!?", "Do you really want quit!?", "Cancel", {}, "Quit", [] { GameStateManager::LoadGame(); });
}

void UIInGame::PressBoost(const Boost& boost) {
  if (!GameStateManager::IsIn(GameState::Play)) return;
  const Asset<InteractData> item = ItemOf(boost.buff);
  // The lock comes before the advert check, so that no advert is offered for a boost that the
  // player could not use.
  if (!item->isUnlocked) return UIToast::ShowNotice(boost.lockedNotice);
  if (!NeedsAdvert(*item)) return ApplyBoost(boost);
  // The lambda holds its own copy of the boost, as the claim may finish after this call has
  // returned. Without a connection no claim is started.
  if (CheckConnection()) ClaimByAdvert(this, "Ingame", boost.advertItem, nullptr, [this, boost] { ApplyBoost(boost); });
}

void UIInGame::ApplyBoost(const Boost& boost) {
  const Asset<InteractData> item = ItemOf(boost.buff);
  // The item is shared with the catalog, so this count is what `NeedsAdvert` sees next: one advert
  // takes speed from 0 to 1 and makes it free. Saturating keeps a huge count from wrapping to a
  // negative one, which would turn those rules around.
  item->count = SaturatingAdd(item->count, 1);
  // The buff's id is both the event to post and its payload.
  PostEvent(boost.buff, boost.buff);
  UIToast::ShowNotice(boost.usedNotice);
  UpdateUI();
}

void UIInGame::OnGameStateChanged(GameState current, GameState, const StateData&) {
  switch (current) {
    case GameState::Play:
      SetShown(playButton, false);
      SetShown(pauseButton, true);
      return ShowPauseMenu(false);
    case GameState::Pause:
      SetShown(pauseButton, false);
      return ShowPauseMenu(true);
    // A run can end with the menu or the pause button still up, so each of these states takes both
    // away.
    case GameState::GameOver:
    case GameState::Complete:
    case GameState::Finishing:
      SetShown(pauseButton, false);
      return ShowPauseMenu(false);
    // Other states leave the buttons as they are; the start controls for `Ready` come from `Show`.
    default:
      return;
  }
}

// The touch panel also serves the start offer, so hiding the menu on entering `Play` clears it in
// both cases.
void UIInGame::ShowPauseMenu(bool isShown) {
  SetShown(pauseBackdrop, isShown);
  SetShown(resumeButton, isShown);
  SetShown(backButton, isShown);
  SetShown(touchPanel, isShown);
}

void UIInGame::Describe(Fields& fields) {
  fields("anim", anim);
  fields("touchPanel", touchPanel);
  fields("pauseBackdrop", pauseBackdrop);
  fields("pauseButton", pauseButton);
  fields("resumeButton", resumeButton);
  fields("backButton", backButton);
  fields("playButton", playButton);
  fields("damgeX2Button", damageX2.button);
  fields("damgeX2ImageInside", damageX2.imageInside);
  fields("damgeX2AdIcon", damageX2.adIcon);
  fields("joinX2Button", joinX2.button);
  fields("joinX2ImageInside", joinX2.imageInside);
  fields("joinX2AdIcon", joinX2.adIcon);
  fields("shieldButton", shield.button);
  fields("shieldImageInside", shield.imageInside);
  fields("shieldAdIcon", shield.adIcon);
  fields("atkSpeedX2Button", atkSpeedX2.button);
  fields("atkSpeedX2ImageInside", atkSpeedX2.imageInside);
  fields("atkSpeedX2AdIcon", atkSpeedX2.adIcon);
  fields("stageName", stageName);
  // `Play` is bound to no button in this code; it is offered by name, for the start and the resume
  // alike.
  fields.Action("Play", &UIInGame::Play);
}
