#pragma once

#include <string>

#include "engine/prelude.h"

// A widget's sound. It plays when the button, switch or drop-down on its object is tapped, whatever that is bound to,
// and when an event calls `Play`.
class UISound final : public engine::Component {
 public:
  void Play();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  std::string sound = "sfx_click";
};
