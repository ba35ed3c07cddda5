#pragma once

#include "engine/prelude.h"

class PopupSkin final : public engine::Component {
 public:
  engine::Routine FillData() { co_return; }
  void Hide() {}
};
