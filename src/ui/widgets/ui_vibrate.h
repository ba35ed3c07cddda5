#pragma once

#include "ui/widgets/ui_toggle.h"

// The vibration switch.
class UIVibrate final : public UIToggle {
 public:
  // Vibrates the device if the player has this switch on.
  static void Vibrate();
  void ToggleVibrate(bool isOn);

  void OnCreate() override;
  void OnStart() override;

 private:
  static inline Static<Ref<UIVibrate>> vibrationSwitch;
};
