#pragma once

#include "data/game_config.h"
#include "data/stage_data.h"
#include "ui/ui_animation.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// What any result screen has: a header for the win and one for the loss, the ways on, and a panel that offers a revive.
class ResultPanels : public engine::Component {
 public:
  UIAnimStatus Status = UIAnimStatus::IsHide;

  virtual void ShowResult(bool isWin);
  void Hide(Action onHideDone = {});

  // Each hides the screen first. After a win, `Back` and `Next` move on to the next stage.
  virtual void Back();
  virtual void Restart();
  virtual void Next();

  // The revive panel, in ui_game_over_revive.cpp. The game never opens it.
  virtual void ShowContinue();
  virtual void NoReborn();
  virtual void RebornByFree() { Reborn(); }
  virtual void RebornByCoin();
  virtual void RebornByAds() { Reborn(); }
  void Reborn();
  void SkipCountDown() { rebornElapsedTime += 1; }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 protected:
  // As the run's end is counted, before anything of it is settled.
  virtual void OnResultCounted() {}
  // Before the screen shows, and once its header has arrived.
  virtual void InitResultData() {}
  virtual void OnShowResult(bool isWin) = 0;
  // Pays what the screen promises and the player has not taken, with every save from the moment that the run's end is
  // counted. False when nothing was owed.
  virtual bool PayPromised() { return false; }
  virtual void InitRebornData();

  Ref<engine::Button> backButton;
  Ref<engine::Button> restartButton;
  Ref<engine::Button> nextButton;
  // The stage of the result on show, which the game has moved on from once the result was counted.
  Asset<StageData> playedStage;
  bool isWin = false;
  // Revives taken in this stage.
  int rebornCount = 0;
  int rebornCountMax = 1;

 private:
  void ShowPanel(Ref<UIAnimation> panel, Action onShown);
  void Leave(Action request);
  // Moves on to the next stage after a win, once a result, so that a stage drawn at random is drawn once.
  void AdvanceOnce();
  // Takes the run's end as this screen's result, from the moment that it is counted until the screen is left.
  void CountResult(bool won);
  // Stores in the save about to be made what leaving the result under way would.
  void Settle();

  void DescribeRevive(engine::Fields& fields);
  void BindReviveButtons();
  engine::Routine DORebornCountDown();
  void TickCountDown(std::string& shownText);

  // From a result's count until the screen is left or a revive takes the run back.
  bool isOnResult = false;
  // After a win, until the stage after it is current.
  bool isAdvanceOwed = false;

  Ref<UIAnimation> anim;
  Ref<UIAnimation> animLose;
  Ref<UIAnimation> animWin;

  Ref<UIAnimation> animContinue;
  RebornType rebornType = RebornType::Continue;
  RebornBy rebornBy = RebornBy::Ads;
  Ref<engine::Text> rebornByDes;
  Ref<engine::Text> rebornByInfo;
  // Seconds.
  float rebornElapsedTime = 0;
  int rebornElapsedMaxTime = 5;
  Ref<engine::Text> rebornByCountDownText;
  Ref<engine::Image> rebornByCountDownImage;
  Ref<Transform> rebornByCountDownImageDotTransform;
  Ref<engine::Button> rebornBySkipButton;
  Ref<engine::Button> noThanksButton;
  Ref<engine::Button> rebornByFreeButton;
  Ref<engine::Button> rebornByAdsButton;
  Ref<engine::Button> rebornByCoinButton;
  Ref<engine::Text> rebornByCoinDes;
  // The price of the first paid revive, and of the next.
  int rebornByCoinCost = 50;
  int rebornByCoinTotalCost = 0;
  engine::RoutineHandle countDown;
};

// The base of the scene's one result screen `T`.
template <class T>
class UIGameOverBase : public ResultPanels {
 public:
  static inline Static<Ref<T>> instance;

  void OnCreate() override {
    instance = static_cast<T*>(this);
    ResultPanels::OnCreate();
  }
};
