#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Toggle;
}

class UILocalizedText;

// A switch whose state is kept in the preferences under its object's name.
class UIToggle : public engine::Component {
 public:
  // The one created last.
  static inline Static<Ref<UIToggle>> instance;

  bool IsOn() const;
  void SetIsOn(bool isOn);
  virtual void OnChangedAction(engine::Callback<bool> action);
  void UpdateStatus();
  void Reset() { UpdateStatus(); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 protected:
  virtual void OnValueChanged(bool value);

 private:
  // `toggle`, or the object's own. Managers that are created earlier ask for it before `OnCreate`.
  Ref<engine::Toggle> Switch() const;

  Ref<engine::Toggle> toggle;
  // Shows `keyOn` or `keyOff`.
  Ref<UILocalizedText> status;
  std::string keyOn = "On";
  std::string keyOff = "Off";
  bool autoSaveLoad = true;
};
