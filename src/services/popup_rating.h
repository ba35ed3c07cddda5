/*
 * Accepts a request to show the popup and does nothing.
 */
#pragma once

#include "engine/prelude.h"

class PopupRating final : public engine::Component {
 public:
  static void Show() {}
};
