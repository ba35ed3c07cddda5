#pragma once

#include <string>

#include "ui/ui_animation.h"

namespace engine {
class Button;
}

// The modal message box with one or two buttons. The chosen action runs once the box has hidden.
class PopupMes final : public engine::Component {
 public:
  static inline Static<Ref<PopupMes>> instance;
  static inline Static<bool> CanHideOnHardwareButtonClick{true};

  // An empty `cancelButton` leaves the confirm button alone. Dropped while the box is animating.
  static void Show(const std::string& title, const std::string& message, const std::string& confirmButton,
                   Action onConfirm = {}, const std::string& cancelButton = "", Action onCancel = {},
                   bool canHideOnHardwareButton = true);
  static void Hide();
  static UIAnimStatus Status();
  static bool IsAnimation();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnLateUpdate() override;

 private:
  void Offer(engine::Button& button, engine::Text& label, const std::string& text, Action action);

  static inline Static<Action> actionOnHide;

  Ref<UIAnimation> anim;
  Ref<engine::Text> title;
  Ref<engine::Text> message;
  Ref<engine::Button> confirmButton;
  Ref<engine::Text> confirmButtonContent;
  Ref<engine::Button> cancelButton;
  Ref<engine::Text> cancelButtonContent;
  bool isAnswered = false;
};
