#pragma once

#include "engine/prelude.h"

class PopupWeapon final : public engine::Component {
 public:
  engine::Routine FillData() { co_return; }
  void Hide() {}
};
