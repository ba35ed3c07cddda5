/*
 * Runs one round of card picking. `FillData` draws the offer, fixes how many claims end the round
 * and shows the popup, whose callback deals the cards. Claims come back as events, heard only
 * while the popup is enabled, and the last one hides it and hands the caller's callback to the
 * closing animation.
 */
#include "ui/screens/popup_skill_select.h"

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "ui/insistent_show.h"
#include "ui/optional_views.h"
#include "ui/rewarded_claim.h"
#include "ui/screens/ui_card_skill.h"
#include "ui/ui_animation.h"

using namespace engine;

namespace {

constexpr int kMostClaims = 3;
constexpr int kLeastAdvertCoins = 300;
constexpr float kDealSpacing = 0.25f;

}  // namespace

void PopupSkillSelect::OnEnable() { subscriptions.Listen(EventID::OnUISkillSelect, this, &PopupSkillSelect::OnClaim); }

void PopupSkillSelect::Show(Action onHide) {
  if (instance) return instance->FillData(std::move(onHide));
  CallIfSet(onHide);
}

void PopupSkillSelect::FillData(Action onClosed) {
  onHide = std::move(onClosed);
  const Offer offer = DrawOffer();
  claimCount = 0;
  // Two cards close the popup at the second claim. With none this is 0, which the raised count
  // does not meet, so `Deal` hides the popup instead.
  claimsToClose = std::min(kMostClaims, static_cast<int>(offer.size()));
  // The places are settled before the popup is seen, so that the grid does not shift under the deal.
  for (std::size_t i = 0; i < cardSkills.size(); ++i) cardSkills[i]->SetActive(i < offer.size());
  OfferAdvertCoins(offer);
  ShowInsistently(anim, {}, [this, offer] { Deal(offer); });
}

void PopupSkillSelect::Hide() {
  // A fading popup still takes touches, and a quick finger would get one card too many.
  for (Ref<UICardSkill> card : cardSkills) card->HideClaimButtons();
  anim->Hide(onHide);
}

PopupSkillSelect::Offer PopupSkillSelect::DrawOffer() const {
  Offer offer = DataManager::InteractsAsset->UnlockedList();
  std::erase_if(offer, [](const auto& item) { return item->interactType == InteractType::Cash; });
  // The stable sort keeps the shuffled order among equal counts, so ties fall at random: counts 2,
  // 0, 0 put the two zeros first in either order.
  Random::Shuffle(offer);
  std::ranges::stable_sort(offer, {}, [](const auto& item) { return item->count; });
  // The minimum keeps `resize` from padding a short offer with null items.
  offer.resize(std::min(offer.size(), cardSkills.size()));
  return offer;
}

// The advert pays enough for any card on the table.
void PopupSkillSelect::OfferAdvertCoins(const Offer& offer) {
  int amount = kLeastAdvertCoins;
  // Costs of 250 and 450 give 450; costs of 100 and 200 leave the floor of 300.
  for (const Asset<InteractData>& item : offer) amount = std::max(amount, item->useCost);
  SetLabel(txtAdsCoin, fmt::format("+{0}", amount));
  SetShown(btnAdsCoin, true);

  // Hiding the button limits the advert to one payment a round; the next offer shows it again.
  const auto pay = [this, amount] {
    CoinManager::Add(amount, btnAdsCoin->GetTransform());
    SetShown(btnAdsCoin, false);
  };
  btnAdsCoin->onClick.Set(this,
                          [this, pay] { ClaimByAdvert(this, "Ingame", "Select_skill_Adscoin", btnAdsCoin, pay); });
}

void PopupSkillSelect::Deal(const Offer& offer) {
  if (offer.empty()) return Hide();
  // `DrawOffer` cut the offer to the number of cards, so the index fits both lists.
  for (std::size_t i = 0; i < offer.size(); ++i)
    cardSkills[i]->FillData(offer[i], static_cast<float>(i) * kDealSpacing);
}

void PopupSkillSelect::OnClaim(Payload) {
  if (++claimCount == claimsToClose) Hide();
}

void PopupSkillSelect::Describe(Fields& fields) {
  fields("anim", anim).Required();
  fields("cardSkills", cardSkills);
  fields("btnAdsCoin", btnAdsCoin).Required();
  fields("txtAdsCoin", txtAdsCoin);
  fields.Action("Hide", &PopupSkillSelect::Hide);
}
