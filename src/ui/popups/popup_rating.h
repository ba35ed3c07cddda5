#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "ui/ui_animation.h"

namespace engine {
class Button;
}

// Asks for a rating after some won stages. Once the player has put it off or rated low, the store's own prompt asks.
class PopupRating final : public engine::Component {
 public:
  static inline Static<Ref<PopupRating>> instance;

  // Makes the offer when it is due.
  static void Show();
  // Makes the offer, due or not.
  void Ins_Show();
  // Its two forms: this popup, and the store's prompt.
  void Rate();
  static void AutoPromtRate();
  static void Hide(Action onHide = {});
  // Opens the store page, unless `inappReview` is asked for and can run.
  static engine::Routine DORate(bool inappReview);

  static bool IsTimeToPromtRate();
  // No offer is made before this.
  static engine::DateTime LastTimePromtRate();
  static void SetLastTimePromtRate(engine::DateTime time);
  static bool IsAutoPromtRate();
  static void SetIsAutoPromtRate(bool isAuto);

  static UIAnimStatus Status() { return instance ? instance->anim->Status() : UIAnimStatus::IsHide; }
  static bool IsAnimation() { return instance && instance->anim->IsAnimation(); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  Ref<UIAnimation> anim;
  Ref<engine::Text> title;
  Ref<engine::Text> message;
  std::string messagesString =
      "Please spend a little time for taking to rate us.\n"
      "It really helps us to keep going and delivering the best experience :)";
  std::vector<Ref<engine::Button>> lowButtons;
  std::vector<Ref<engine::Button>> highButtons;
  Ref<engine::Button> laterButton;
};
