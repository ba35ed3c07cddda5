#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "quillkit/subscriptions.h"
#include "ui/ui_animation.h"

namespace engine {
class Button;
}

// The case that fills with coins by the hour, whether the player is away or watching.
class PopupInCome final : public engine::Component {
 public:
  static inline Static<Ref<PopupInCome>> instance;

  static void Show();
  static void Hide();
  void ShowReward();

  // Content binds these to the popup's opening and closing.
  void StartCountDown();
  void StopCountDown();

  // Adds what was earned since `TimeClaim`.
  void CheckCanClaim();
  // Adds one second's worth.
  void OnAction();
  void UpdateUI(Payload = {});
  // Shakes the case, runs `onClaim` and closes.
  void Claim(Action onClaim, float timeAnimation);

  // Coins for each rate period.
  static int RewardInComeValue();
  float RewardInComePerSecond() const { return static_cast<float>(RewardInComeValue()) / rewardPerSeconrd; }
  bool IsFull() const;

  // When the case was last topped up.
  engine::DateTime TimeClaim();
  void SetTimeClaim(engine::DateTime time);
  bool CanClaim() { return engine::DateTime::Now() < TimeClaim(); }
  std::string TimeClaimSpan();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  float Capacity() const;
  void TopUp(float coins);
  void ShowAmount();
  engine::Routine Accrue();
  void Tap();
  void ClaimByAds();
  void EmptyCase(int multiplier);
  void PayOwed();

  Ref<UIAnimation> anim;
  Ref<engine::Text> titleReward;
  Ref<engine::Text> descriptionReward;
  // The badge of a full case.
  Ref<SceneObject> notice;
  // The rate period, in seconds and by name.
  float rewardPerSeconrd = 3600;
  std::string rewardPerTime = "HOUR";
  int rewardScalebyAds = 3;
  // The capacity, in rate periods.
  int rewardMaxClaimScale = 10;
  Ref<engine::Text> rewardValueText;
  Ref<engine::Text> rewardScaleText;
  Ref<engine::Text> rewardValueScaleText;
  Ref<Transform> rewardImageTransform;
  Ref<engine::Button> claimButton;
  Ref<engine::Button> claimByAdsButton;
  Ref<engine::Button> tapButton;

  engine::DateTime timeClaim;
  bool isCountingDown = false;
  // Out of the case, but not yet in the purse.
  int owed = 0;
  Subscriptions subscriptions;
};
