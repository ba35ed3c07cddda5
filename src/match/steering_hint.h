#pragma once

#include "engine/prelude.h"

// A finger on the ground ahead of the squad that shows a newcomer how to steer. It shows only in play, so that no
// menu, popup or result has it underneath, and it goes for the rest of the stage once the squad has moved.
class SteeringHint final : public engine::Component {
 public:
  void OnUpdate() override;

 private:
  bool hasMoved = false;
};
