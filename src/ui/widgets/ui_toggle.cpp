/*
 * Ties a Toggle to a localized status label and a saved 0 or 1. OnCreate restores the state and
 * OnStart subscribes OnValueChanged after it, so the restoring itself is neither saved again nor
 * logged by this component.
 */
#include "ui/widgets/ui_toggle.h"

#include "data/ui_localized_text.h"
#include "engine/content/fields.h"
#include "engine/platform/preferences.h"
#include "engine/ui/control.h"

using namespace engine;

void UIToggle::Describe(Fields& fields) {
  fields("toggle", toggle);
  fields("status", status);
  fields("keyOn", keyOn);
  fields("keyOff", keyOff);
  fields("autoSaveLoad", autoSaveLoad);
}

void UIToggle::OnCreate() {
  instance = this;
  // The switch's present state is the default, so it stays as the content set it until something
  // is saved. A stored value other than 1 means off.
  if (autoSaveLoad) SetIsOn(Preferences::GetInt(Name(), IsOn()) == 1);
}

void UIToggle::OnStart() {
  OnChangedAction({this, &UIToggle::OnValueChanged});
  UpdateStatus();
}

Ref<Toggle> UIToggle::Switch() const { return toggle ? toggle : GetComponent<Toggle>(); }

bool UIToggle::IsOn() const { return Switch() && Switch()->IsOn(); }

void UIToggle::SetIsOn(bool isOn) {
  if (Switch()) Switch()->SetIsOn(isOn);
}

void UIToggle::OnChangedAction(Callback<bool> action) {
  if (Switch()) Switch()->onValueChanged.Add(std::move(action));
}

void UIToggle::UpdateStatus() {
  if (status) status->SetKey(IsOn() ? keyOn : keyOff);
}

void UIToggle::OnValueChanged(bool value) {
  if (autoSaveLoad) {
    UpdateStatus();
    Preferences::SetInt(Name(), value);
    Preferences::Save();
  }
  Log::Info("{} {}", Name(), value ? "True" : "False");
}
