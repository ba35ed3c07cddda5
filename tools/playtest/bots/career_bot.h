#pragma once

#include "engine/core/date_time.h"
#include "playtest/bots/battle_bot.h"

// Plays the whole game from wherever it stands, and never watches an advert: it claims what is free, empties the
// income case now and then, spends its coins on upgrades and plays on. Past the last stage it plays the endless one.
class CareerBot final : public BattleBot {
 private:
  bool UseButtons(const Buttons& buttons) override;

  bool CloseMessageBox(const Buttons& buttons);
  bool LeaveResult(const Buttons& buttons);
  bool UseMainScreen(const Buttons& buttons);
  bool BuyUpgrade(const Buttons& buttons);

  // Looks in a row at the main screen, or at the result's ways on.
  int settledLooks = 0;
  std::optional<engine::DateTime> incomeVisited;
  bool hasClaimedIncome = false;
};
