#pragma once

#include "playtest/bots/battle_sight.h"
#include "playtest/bots/buttons.h"
#include "playtest/bots/thumb.h"
#include "playtest/played_game.h"

// Plays a run as a decent player would, with a person's reaction time: it steers, takes free cards and boosts, and
// closes adverts. It leaves every other screen alone.
class BattleBot : public Bot {
 public:
  void BeforeFrame() final;

 protected:
  // One look at the screens. False when they ask for nothing.
  virtual bool UseButtons(const Buttons& buttons);
  // False for null.
  bool Press(const engine::PressableControl* button);

 private:
  bool PickCard(const Buttons& buttons);
  bool UseBoost(const Buttons& buttons);
  void Steer();

  Thumb thumb;
  long frame = 0;
  // Its threats are still to be reacted to.
  BattleSight lastSight;
  engine::Vec3 heading = engine::kZero;
  bool wantsBoost = false;
  // Looks in a row at a card pick that offered nothing free.
  int emptyLooks = 0;
};
