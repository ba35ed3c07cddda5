#pragma once

#include <optional>

#include "quillkit/subscriptions.h"
#include "ui/screens/ui_game_over_base.h"

class UICardSkill;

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
  void InitResultData() override;
  void OnShowResult(bool isWin) override;
  bool PayPromised() override;
  // The run's coins, raised to the least that a result pays.
  static int Earned(bool isWin);
  void DealCoinCards(int coins);
  // False when the stage has nothing left to unlock.
  bool DealUnlockCard();
  void OnClaim(Payload) { ShowButton(); }

  Ref<UICardSkill> coinNormal;
  Ref<UICardSkill> coinScale;
  Ref<UICardSkill> newUnlock;
  // Whether this result's cards are dealt, and what the free one paid if the game was put away before that.
  bool areCardsDealt = false;
  std::optional<int> paidBeforeDeal;
  Subscriptions subscriptions;
};
