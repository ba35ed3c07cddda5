#include "ui/screens/ui_game_over_base.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "quillkit/game_state_manager.h"
#include "services/ads_manager.h"
#include "ui/insistent_show.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr float kTouchBlockTime = 1;
constexpr float kInterstitialDelay = 0.5f;

// The next stage would start the clock behind the advert, and count a card's coins into its own tally as well.
Routine AfterAdvert(Action request) {
  while (AdsManager::IsAdvertUnderWay()) co_await NextFrame();
  request();
}

}  // namespace

void ResultPanels::OnCreate() {
  if (!anim) anim = GetComponent<UIAnimation>();
  DataManager::OnSettle.Add(this, &ResultPanels::Settle);
  for (Ref<UIAnimation> panel : {animLose, animWin, animContinue}) SetShown(panel, true);
}

void ResultPanels::OnStart() {
  BindClick(backButton, this, &ResultPanels::Back);
  BindClick(restartButton, this, &ResultPanels::Restart);
  BindClick(nextButton, this, &ResultPanels::Next);
  BindReviveButtons();
}

void ResultPanels::OnLateUpdate() {
  if (Input::KeyWentDown(Key::Back)) SkipCountDown();
}

// A loss may yet turn into a win, as a bullet still in the air wins the stage for a fallen squad. Either way what it
// counted and paid stands, and the win pays the rest of its own.
void ResultPanels::CountResult(bool won) {
  if (!isOnResult) {
    playedStage = DataManager::CurrentStage();
    isOnResult = true;
    isWin = isAdvanceOwed = false;
    OnResultCounted();
  }
  if (won && !std::exchange(isWin, true)) isAdvanceOwed = true;
}

void ResultPanels::ShowResult(bool won) {
  CountResult(won);
  // An empty loading notice is not seen, but keeps a finger that is still steering off the cards.
  UIToast::ShowLoading("", kTouchBlockTime);
  InitResultData();
  ShowPanel(won ? animWin : animLose, [this, won] { OnShowResult(won); });

  const auto showAdvert = [this, won] { AdsManager::ShowInterstitial([](AdEvent) {}, Name(), won ? "win" : "lose"); };
  Tween::DelayedCall(kInterstitialDelay, showAdvert).InRealTime().SetId(this);
}

void ResultPanels::ShowPanel(Ref<UIAnimation> panel, Action onShown) {
  Status = UIAnimStatus::IsAnimationShow;
  const auto showPanel = [panel, onShown] { panel->Show({}, onShown, false); };
  if (anim->Status() == UIAnimStatus::IsShow) return showPanel();
  ShowInsistently(anim, showPanel, {});
}

void ResultPanels::Hide(Action onHideDone) {
  if (anim->Status() != UIAnimStatus::IsHide) Status = UIAnimStatus::IsAnimationHide;
  for (Ref<UIAnimation> panel : {animLose, animContinue, animWin}) panel->Hide();
  anim->Hide([this, onHideDone] {
    CallIfSet(onHideDone);
    Status = UIAnimStatus::IsHide;
  });
}

void ResultPanels::Leave(Action request) {
  Hide([this, request] {
    rebornCount = 0;
    UIManager::DoStartCoroutine(AfterAdvert([this, request] {
      isOnResult = false;
      request();
    }));
  });
}

void ResultPanels::Back() {
  Leave([this] {
    AdvanceOnce();
    GameStateManager::LoadGame();
  });
}

void ResultPanels::Next() {
  Leave([this] {
    AdvanceOnce();
    GameStateManager::Next();
  });
}

void ResultPanels::AdvanceOnce() {
  if (std::exchange(isAdvanceOwed, false) && playedStage && playedStage->mode != StageMode::Endless) {
    DataManager::StageGroupAsset->NextStage();
  }
}

// A result counts from the moment that the run ends, and its save comes then, before its screen shows. The screen
// itself stays as it is: a coin card paid here pays nothing when it is taken later, and Next opens the stage stored
// here.
void ResultPanels::Settle() {
  if (GameStateManager::IsIn(GameState::WaitComplete, GameState::WaitGameOver))
    CountResult(GameStateManager::IsIn(GameState::WaitComplete));
  if (!isOnResult) return;
  PayPromised();
  AdvanceOnce();
}

void ResultPanels::Restart() {
  Leave([] { GameStateManager::Restart(); });
}

void ResultPanels::Describe(Fields& fields) {
  fields("anim", anim);
  fields("animLose", animLose).Required();
  fields("animWin", animWin).Required();
  fields("backButton", backButton);
  fields("restartButton", restartButton);
  fields("nextButton", nextButton).Required();
  DescribeRevive(fields);
}
