#pragma once

#include "data/interact_data.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

// A card that can be claimed once: for free, for an advert or for coins. A claim is posted as `OnUISkillSelect`.
class UICardSkill final : public engine::Component {
 public:
  // The `count` of an item that has not been claimed since it was unlocked.
  static constexpr int kNeverClaimed = -1;

  Asset<InteractData> interactData;

  // Deals the card after `delay` seconds of real time. Without `data` it keeps its item.
  void FillData(Asset<InteractData> data, float delay);
  void SetActive(bool active) { Object().SetActive(active); }
  void HideClaimButtons();

  // The claim itself, once it is paid for.
  void OnClickDone();
  // The coins of the item dealt are in the wallet already.
  void SetPaid() { isPaid = true; }
  void ClaimAds_OnClick();
  void ClaimCash_OnClick();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowPrice(const InteractData& item);
  void ShowFace(const InteractData& item);
  // False when it was paid already.
  bool PayCoins(const InteractData& item);

  Ref<engine::Text> txtTitle;
  Ref<engine::Text> txtDescription;
  Ref<engine::Button> btnClaim;
  Ref<engine::Button> btnClaimAds;
  Ref<engine::Button> btnClaimCash;
  Ref<engine::Text> btnClaimCashText;
  Ref<engine::Image> imgOutside;
  Ref<engine::Image> imgInside;
  Ref<engine::Animator> anim;
  // Whether the coins of the item last dealt are in the wallet.
  bool isPaid = false;
};
