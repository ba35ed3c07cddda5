#pragma once

#include "ui/ui_animation.h"

// Opens the settings. Their switches are wired straight to the managers that they control.
class PopupSettings final : public engine::Component {
 public:
  // Acts only in `Idle`.
  void Show();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  Ref<UIAnimation> anim;
  Ref<engine::Text> languageName;
};
