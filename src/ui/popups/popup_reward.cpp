/*
 * Shows a wrapped gift, shakes it and swaps it for its reward, running the caller's actions on the
 * way. Both forms of Show fill an Offer, which decides the buttons and whether the opened gift
 * waits to be taken. Claim, started by a button, by autoSelect or from outside, leads through Open
 * to Conclude. Conclude either brings back the select button or closes the popup after a short
 * wait.
 */
#include "ui/popups/popup_reward.h"

#include "audio_fx/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "ui/optional_views.h"
#include "ui/popups/claim_shake.h"
#include "ui/widgets/ui_vibrate.h"

using namespace engine;

namespace {

constexpr float kOpenTime = 0.25f;
constexpr float kShakeTimeFactor = 3;
constexpr float kRewardStartScale = 0.5f;
constexpr float kRewardHeight = 150;

// The slot is emptied before the action runs, so a second click, or a call from within the action,
// finds nothing to run. A new offer set by the action is not wiped afterwards.
void RunOnce(Action& action) { CallIfSet(std::exchange(action, {})); }

void ShowUnlessEmpty(Ref<Text> label, const std::string& text) {
  SetShown(label, !text.empty());
  SetLabel(label, text);
}

}  // namespace

void PopupReward::OnCreate() {
  instance = this;
  if (!rewardParticle) return;
  // The burst outlasts the popup.
  rewardParticle->GetTransform().SetParent(GetTransform().Parent(), false);
  rewardParticle->GetTransform().localPosition = kZero;
}

void PopupReward::Show(Action onClaim, Action onHide, const std::string& title, const std::string& description,
                       Sprite spriteCover, Sprite spriteReward, bool autoSelect) {
  if (!instance) return;
  // The empty second slot is onSelect. Without it AwaitsSelection is false, so the gift closes by
  // itself once opened.
  instance->ShowReward({std::move(onClaim), {}, std::move(onHide), autoSelect}, title, description, spriteCover,
                       spriteReward);
}

void PopupReward::Show(Action onClaim, Action onSelect, const std::string& title, const std::string& description,
                       bool autoSelect) {
  if (!instance) return;
  instance->ShowReward({std::move(onClaim), std::move(onSelect), {}, autoSelect}, title, description,
                       instance->coinSpriteDefault, nullptr);
}

void PopupReward::ShowReward(Offer newOffer, const std::string& title, const std::string& description,
                             Sprite spriteCover, Sprite spriteReward) {
  // Replaced before OfferButtons and the callbacks read it. Actions of the previous offer that
  // have not run are dropped.
  offer = std::move(newOffer);
  SetShown(titleDesGroup, !title.empty() || !description.empty());
  ShowUnlessEmpty(titleReward, ToUpper(title));
  ShowUnlessEmpty(descriptionReward, description);
  giftCover->picture = spriteCover ? spriteCover : giftSpriteDefault;
  imageReward->picture = spriteReward;
  SetShown(giftCover, true);
  SetShown(imageReward, spriteReward != nullptr);
  SetShown(giftCanvas, true);
  SetShown(rewardCanvas, false);
  OfferButtons();

  // Whether the caller gave a cover is noted here, as the fallback picture hides the difference.
  // Only a gift in the default wrapping gets the highlight.
  const auto onShown = [this, isWrapped = !spriteCover] {
    if (giftAnimator) giftAnimator->SetTrigger(isWrapped ? NameHash("Highlight") : NameHash("Idle"));
    if (offer.autoSelect) Claim(kOpenTime);
  };
  anim->Show({}, onShown, true);
}

void PopupReward::OfferButtons() {
  // The advert claim takes precedence: with onClaim set, the plain claim stays hidden. With
  // autoSelect the plain claim, select and close buttons are all hidden.
  SetShown(claimByAdsButton, offer.onClaim != nullptr);
  SetShown(claimButton, !offer.onClaim && offer.onSelect && !offer.autoSelect);
  SetShown(selectButton, !offer.autoSelect);
  SetShown(closeButton, !offer.autoSelect);

  claimByAdsButton->onClick.Set(this, [this] {
    RunOnce(offer.onClaim);
    Hide();
  });
  claimButton->onClick.Set(this, [this] {
    if (!offer.onSelect) return;
    // The reward is handed out before the gift opens, and the rest is only show. With onSelect
    // spent, Conclude closes the popup by itself, and SelectAndHide has nothing to run a second
    // time.
    RunOnce(offer.onSelect);
    offer.autoSelect = true;
    Claim(kOpenTime);
  });
  selectButton->onClick.Set(this, [this] { SelectAndHide(); });
  closeButton->onClick.Set(this, [] { Hide(); });
}

void PopupReward::Hide() {
  if (!instance) return;
  // Runs a copy, because the action may show a new offer and so replace the one it is stored in.
  // Unlike the other two actions it stays set after running.
  CallIfSet(Action(instance->offer.onHide));
  instance->anim->Hide();
}

void PopupReward::SelectAndHide() {
  RunOnce(offer.onSelect);
  Hide();
}

void PopupReward::Claim() { instance->Claim(kOpenTime); }

void PopupReward::Claim(float timeAnimation) {
  UIVibrate::Vibrate();
  // Hidden for the shake, so that no further click can start a second claim. The close button
  // stays only while a reward still waits to be taken.
  for (const Ref<Button>& button : {claimButton, claimByAdsButton, selectButton}) SetShown(button, false);
  if (!AwaitsSelection()) SetShown(closeButton, false);
  Tween::Kill(giftTransform);
  // The shake lasts three times the opening time: 0.25 gives 0.75 seconds.
  Tween::ShakePosition(giftTransform, kShakeTimeFactor * timeAnimation, kClaimShake)
      .SetId(this)
      .OnComplete([this, timeAnimation] { Open(timeAnimation); });
}

void PopupReward::Open(float timeAnimation) {
  SoundManager::Play("sfx_unlock");
  SetShown(giftCanvas, false);
  if (rewardParticle) rewardParticle->Play();
  Tween::Kill(rewardTransform);
  // Size and place are set before the canvas is shown, so the reward first appears at half size
  // where the gift stood. It then grows to full size while it rises.
  rewardTransform->localScale = kOne * kRewardStartScale;
  rewardTransform->localPosition = giftTransform->localPosition;
  SetShown(rewardCanvas, true);
  Tween::Scale(rewardTransform, 1, timeAnimation);
  Tween::LocalMoveY(rewardTransform, kRewardHeight, timeAnimation).SetId(this);
  // The wait to close counts from the moment the reward appears, not from the end of its rise.
  Conclude();
}

void PopupReward::Conclude() {
  if (AwaitsSelection()) return SetShown(selectButton, true);
  // SelectAndHide also runs an onSelect that autoSelect left pending, so a gift that opens by
  // itself is still handed out.
  Tween::DelayedCall(timeHideOnClaim, [this] { SelectAndHide(); }).SetId(this).InRealTime();
}

// The quoted names are the keys by which content fills the members, so renaming a member must
// leave its key unchanged.
void PopupReward::Describe(Fields& fields) {
  fields("anim", anim).Required();
  fields("giftCanvas", giftCanvas);
  fields("giftCover", giftCover).Required();
  fields("giftSpriteDefault", giftSpriteDefault);
  fields("coinSpriteDefault", coinSpriteDefault);
  fields("giftTransform", giftTransform).Required();
  fields("giftAnimator", giftAnimator);
  fields("titleDesGroup", titleDesGroup);
  fields("titleReward", titleReward);
  fields("descriptionReward", descriptionReward);
  fields("rewardCanvas", rewardCanvas);
  fields("rewardTransform", rewardTransform).Required();
  fields("rewardParticle", rewardParticle);
  fields("imageReward", imageReward).Required();
  fields("claimButton", claimButton).Required();
  fields("claimByAdsButton", claimByAdsButton).Required();
  fields("selectButton", selectButton).Required();
  fields("closeButton", closeButton).Required();
  fields("timeHideOnClaim", timeHideOnClaim);
}
