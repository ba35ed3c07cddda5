#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
}

// Logs "<object name>_click" for every click on a button.
class ButtonAnalytics final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void LogClick();

  // The object's own when not given.
  Ref<engine::Button> button;
};
