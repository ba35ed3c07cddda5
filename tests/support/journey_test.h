#pragma once

#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "playtest/playtest.h"
#include "playtest/torvane_game.h"
#include "support/game_test.h"

// The real game on its real first scene, played by the commands of docs/playtest.md. A step that fails ends the test,
// and its message tells what was on the screen.
class JourneyTest : public GameTest {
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

  const Reply& Do(const std::string& command) {
    seen = playtest->Execute(command);
    if (seen["ok"] != true) throw std::runtime_error(command + ": " + seen.dump());
    return seen;
  }

  // Leaves `seen` as it was.
  void DoWithoutLooking(const std::string& command) { playtest->Dispatch(command); }

  void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
  void Until(const std::string& state, double seconds = kPatience) { Do(fmt::format("until {} {}", state, seconds)); }

  void Await(const std::string& what, const std::function<bool()>& hasCome, double seconds = kPatience) {
    for (double waited = 0; !hasCome(); waited += kGlance) {
      if (waited >= seconds) throw std::runtime_error(what + " did not come: " + seen.dump());
      Wait(kGlance);
    }
  }
  void AwaitControl(const std::string& name, double seconds = kPatience) {
    Await(
        name, [&] { return CanPress(name); }, seconds);
  }
  void AwaitText(const std::string& text, double seconds = kPatience) {
    Await(
        text, [&] { return Reads(text); }, seconds);
  }

  // Waits for the control to show and to come to rest, then taps it.
  void Tap(const std::string& name) {
    AwaitControl(name);
    Wait(kSettling);
    Do("tap " + name);
  }

  // Lets the rewarded advert run to its end and closes it.
  void WatchAdvert() {
    AwaitText("Reward earned!");
    Tap("AdCloseButton");
    Wait(0.5);
  }

  bool CanPress(const std::string& name) const { return std::ranges::count(Strings("controls"), name) > 0; }
  // Whether some text on the screen contains this one.
  bool Reads(const std::string& text) const {
    return std::ranges::any_of(Strings("texts"), [&](const auto& shown) { return engine::Contains(shown, text); });
  }
  std::string State() const { return seen["state"]; }
  std::string Stage() const { return seen["stage"]; }
  int Coins() const { return seen["coins"]; }

  // The reply to the latest command.
  Reply seen;

 private:
  static constexpr double kPatience = 20;
  static constexpr double kGlance = 0.1;
  static constexpr double kSettling = 0.6;

  std::vector<std::string> Strings(const char* field) const { return seen[field]; }

  std::optional<Playtest> playtest;
};
