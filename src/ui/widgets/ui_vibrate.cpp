/*
 * A UIToggle that buzzes when turned on. The static Vibrate asks the switch created last, and does
 * nothing before there is one.
 */
#include "ui/widgets/ui_vibrate.h"

#include "engine/platform/device.h"

void UIVibrate::OnCreate() {
  UIToggle::OnCreate();
  vibrationSwitch = this;
}

void UIVibrate::OnStart() {
  UIToggle::OnStart();
  // Added after OnCreate has restored the state, so a saved "on" does not buzz through this
  // handler.
  OnChangedAction({this, &UIVibrate::ToggleVibrate});
}

void UIVibrate::Vibrate() {
  if (vibrationSwitch && vibrationSwitch->IsOn()) engine::Device::Vibrate();
}

void UIVibrate::ToggleVibrate(bool isOn) {
  if (isOn) engine::Device::Vibrate();
}
