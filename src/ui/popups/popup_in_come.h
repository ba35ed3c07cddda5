#pragma once

#include "engine/prelude.h"

class PopupInCome final : public engine::Component {
 public:
  static void Show() {}
};
