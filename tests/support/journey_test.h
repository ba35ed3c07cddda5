#pragma once

#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "playtest/playtest.h"
#include "playtest/torvane_game.h"
#include "support/game_test.h"
#include "support/player.h"

// The real game on its real first scene, played in this process.
class JourneyTest : public GameTest, public Player {
 protected:
  // Each journey sets its `options` and then calls `Launch`.
  void SetUp() override {}

  // Starts the game, quitting it first if it runs. The data folder stays.
  void Launch() {
    playtest.reset();
    Restart();
    app->LoadFirstScene();
    playtest.emplace(*app, std::make_unique<TorvaneGame>());
    Do("wait 0");
  }

  // The same, as far as the main screen.
  void Relaunch() {
    Launch();
    AwaitControl("PlayButton");
  }

  // Opens the main screen for a returning player, whose saved game `edit` has made.
  void ReturnWith(const std::function<void()>& edit) {
    Launch();
    Until("LoadGame");
    edit();
    Relaunch();
  }

  // Leaves `seen` as it was.
  void DoWithoutLooking(const std::string& command) { playtest->Dispatch(command); }

 private:
  Reply Execute(const std::string& command) override { return playtest->Execute(command); }

  std::optional<Playtest> playtest;
};
