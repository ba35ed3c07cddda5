/*
 * Takes a card from its deal to its claim. `FillData` sets the price and the face and schedules
 * the deal animation. The free button leads straight to `OnClickDone`, the other two only after an
 * advert or a payment. There the claim is posted, counted on the shared item and saved, and that
 * count helps to set the price at the next deal.
 */
#include "ui/screens/ui_card_skill.h"

#include "audio_fx/sound_manager.h"
#include "battle/messages.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "quillkit/event_dispatcher.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/rewarded_claim.h"

using namespace engine;

namespace {

constexpr float kDealDelay = 0.125f;

}  // namespace

void UICardSkill::OnCreate() {
  BindClick(btnClaim, this, &UICardSkill::OnClickDone);
  BindClick(btnClaimAds, this, &UICardSkill::ClaimAds_OnClick);
  BindClick(btnClaimCash, this, &UICardSkill::ClaimCash_OnClick);
}

void UICardSkill::FillData(Asset<InteractData> data, float delay) {
  if (data) interactData = std::move(data);
  // Reached with nothing to show only if no item was ever given; otherwise a null `data` deals the
  // former item again.
  if (!interactData) return SetActive(false);
  // Each deal clears the mark, so `SetPaid` has to come after `FillData`.
  isPaid = false;
  ShowPrice(*interactData);
  ShowFace(*interactData);
  SetActive(true);

  const auto deal = [this] {
    SoundManager::Play("sfx_click");
    anim->SetTrigger("Init");
  };
  // Drops a deal still pending for this card. The id is the object's name, so cards dealt together
  // need different names.
  Tween::Kill(Name());
  Tween::DelayedCall(delay + kDealDelay, deal).InRealTime().SetId(Name()).SetTarget(this);
}

void UICardSkill::HideClaimButtons() {
  for (Ref<Button> button : {btnClaim, btnClaimAds, btnClaimCash}) SetShown(button, false);
}

void UICardSkill::ShowPrice(const InteractData& item) {
  // The first take of anything is free.
  const UnlockType price = item.count <= 0 ? UnlockType::None : item.useType;
  SetShown(btnClaim, price == UnlockType::None);
  SetShown(btnClaimAds, price == UnlockType::Ads);
  SetShown(btnClaimCash, price == UnlockType::Cash);
  SetLabel(btnClaimCashText, std::to_string(item.useCost));
}

void UICardSkill::ShowFace(const InteractData& item) {
  if (item.background) imgOutside->picture = item.background;
  if (item.main) imgInside->picture = item.main;
  if (!item.name.empty()) SetLabel(txtDescription, ToUpper(item.name));
  // A count of -1 puts "UNLOCK" in place of the description. An item without a description leaves
  // the label as it was.
  if (!item.description.empty()) SetLabel(txtTitle, item.count == kNeverClaimed ? "UNLOCK" : ToUpper(item.description));
}

void UICardSkill::OnClickDone() {
  SoundManager::Play("ReloadAkm");
  // Hidden before the claim is posted, so that a second tap finds no button.
  HideClaimButtons();
  anim->SetTrigger("Claim");

  // Held locally, so that the count below is raised on the claimed item even if a listener gives
  // this card another one.
  const Asset<InteractData> item = interactData;
  PayCoins(*item);
  PostEvent(EventID::OnUISkillSelect, MessageInteractItem{.interactType = item->interactType,
                                                          .source = Object(),
                                                          .value = item->value,
                                                          .weaponType = item->weaponType,
                                                          .buffType = item->buffType});
  item->count = SaturatingAdd(item->count, 1);
  DataManager::Save(true);
}

bool UICardSkill::PayCoins(const InteractData& item) {
  // `exchange` tests and sets the mark in one step, and only for coin items, as the first
  // condition cuts the rest short. A second call pays nothing.
  if (item.interactType != InteractType::Cash || std::exchange(isPaid, true)) return false;
  CoinManager::Add(item.value, GetTransform());
  return true;
}

void UICardSkill::ClaimAds_OnClick() {
  if (!CheckConnection()) return;
  ClaimByAdvert(this, "CardSelect", "card_" + interactData->name, btnClaimAds, [this] { OnClickDone(); });
}

void UICardSkill::ClaimCash_OnClick() {
  if (CoinManager::TotalCoin() < interactData->useCost) return UIToast::ShowError("Not enought cash!");
  // Taken here because `OnClickDone` charges nothing itself. A wallet that holds exactly the cost
  // is enough.
  CoinManager::Add(-interactData->useCost);
  OnClickDone();
}

void UICardSkill::Describe(Fields& fields) {
  fields("txtTitle", txtTitle);
  fields("txtDescription", txtDescription);
  fields("btnClaim", btnClaim).Required();
  fields("btnClaimAds", btnClaimAds).Required();
  fields("btnClaimCash", btnClaimCash).Required();
  fields("btnClaimCashText", btnClaimCashText);
  fields("imgOutside", imgOutside).Required();
  fields("imgInside", imgInside).Required();
  fields("anim", anim).Required();
}
