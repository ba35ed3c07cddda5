#pragma once

#include <vector>

#include "data/interact_data.h"
#include "quillkit/subscriptions.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UIAnimation;
class UICardSkill;

// The card pick before a wave: the unlocked weapons and buffs, least taken first. It closes after three claims, or
// when no card is left.
class PopupSkillSelect final : public engine::Component {
 public:
  static inline Static<Ref<PopupSkillSelect>> instance;

  // `onHide` runs once the pick has closed, or at once without an instance.
  static void Show(Action onHide);
  void FillData(Action onClosed);
  void Hide();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  using Offer = std::vector<Asset<InteractData>>;

  Offer DrawOffer() const;
  void OfferAdvertCoins(const Offer& offer);
  void Deal(const Offer& offer);
  void OnClaim(Payload);

  Ref<UIAnimation> anim;
  std::vector<Ref<UICardSkill>> cardSkills;
  Ref<engine::Button> btnAdsCoin;
  Ref<engine::Text> txtAdsCoin;

  Action onHide;
  int claimCount = 0;
  int claimsToClose = 0;
  Subscriptions subscriptions;
};
