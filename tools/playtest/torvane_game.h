#pragma once

#include "playtest/played_game.h"

// Torvane as a playtest sees it: its states, its numbers and its bots.
class TorvaneGame final : public PlayedGame {
 public:
  void Report(Reply& reply) const override;
  bool IsInState(const std::string& name) const override;
  std::unique_ptr<Bot> MakeBot(const std::string& name) const override;
};
