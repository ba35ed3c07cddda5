#pragma once

#include "quillkit/subscriptions.h"
#include "ui/screens/ui_game_over_base.h"

class UICardSkill;
struct InteractData;

// The result of a stage as three cards: the coins earned, those coins multiplied for an advert, and the stage's reward.
class UIGameOver final : public UIGameOverBase<UIGameOver> {
 public:
  // For `Complete` and `GameOver`.
  void Show(GameState gameState, const StateData& data = {});
  // Shows the ways on that fit the outcome.
  void ShowButton();
  bool IsShowContinue() const { return rebornCount < rebornCountMax; }

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnResultCounted() override;
  void InitResultData() override;
  void OnShowResult(bool won) override;
  bool PayPromised() override;
  // The run's coins, raised to the least that a result pays.
  int Earned(bool won) const;
  void DealCoinCards(int coins);
  // False when the stage has nothing left to unlock.
  bool DealUnlockCard();
  void OnClaim(Payload) { ShowButton(); }

  Ref<UICardSkill> coinNormal;
  Ref<UICardSkill> coinScale;
  Ref<UICardSkill> newUnlock;
  // Whether this result's cards are dealt, and what the free one has paid: all of it, once they are.
  bool areCardsDealt = false;
  // The run's coins taken into this result, and what of them, or of the least, has been paid.
  int collected = 0;
  int paid = 0;
  // What the stage's reward unlocked as the result was counted.
  Asset<InteractData> unlocked;
  Subscriptions subscriptions;
};
