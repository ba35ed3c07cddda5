#pragma once

#include <string>

#include "ui/ui_animation.h"

namespace engine {
class Animator;
class Button;
class ParticleSystem;
class Picture;
}  // namespace engine

// Shows a closed gift, and opens it into its reward.
class PopupReward final : public engine::Component {
 public:
  using Sprite = Asset<engine::Picture>;

  static inline Static<Ref<PopupReward>> instance;

  // `onClaim` is offered as the claim by advert. With `autoSelect` the gift opens and closes by itself.
  static void Show(Action onClaim, Action onHide, const std::string& title, const std::string& description,
                   Sprite spriteCover, Sprite spriteReward, bool autoSelect);
  // A gift of coins. `onSelect` runs when the player takes it.
  static void Show(Action onClaim, Action onSelect, const std::string& title, const std::string& description,
                   bool autoSelect);
  static void Hide();
  // These three throw without an instance.
  static void Claim();
  static Ref<Transform> GiftTransform() { return instance->giftTransform; }
  static Ref<Transform> RewardTransform() { return instance->rewardTransform; }

  void Claim(float timeAnimation);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  struct Offer {
    // These two hand out the gift, so each runs at most once.
    Action onClaim;
    Action onSelect;
    Action onHide;
    bool autoSelect = false;
  };

  bool AwaitsSelection() const { return offer.onSelect && !offer.autoSelect; }
  void ShowReward(Offer newOffer, const std::string& title, const std::string& description, Sprite spriteCover,
                  Sprite spriteReward);
  void OfferButtons();
  void Open(float timeAnimation);
  void Conclude();
  void SelectAndHide();

  Ref<UIAnimation> anim;
  Ref<SceneObject> giftCanvas;
  Ref<engine::Image> giftCover;
  Sprite giftSpriteDefault;
  Sprite coinSpriteDefault;
  Ref<Transform> giftTransform;
  Ref<engine::Animator> giftAnimator;
  Ref<SceneObject> titleDesGroup;
  Ref<engine::Text> titleReward;
  Ref<engine::Text> descriptionReward;
  Ref<SceneObject> rewardCanvas;
  Ref<Transform> rewardTransform;
  Ref<engine::ParticleSystem> rewardParticle;
  Ref<engine::Image> imageReward;
  Ref<engine::Button> claimButton;
  Ref<engine::Button> claimByAdsButton;
  Ref<engine::Button> selectButton;
  Ref<engine::Button> closeButton;
  // In real time.
  float timeHideOnClaim = 0.25f;

  Offer offer;
};
