#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

// What a player does and sees, in the commands of docs/playtest.md, whoever runs the game. A step that fails throws,
// and its message tells what was on the screen.
class Player {
 public:
  // One line of the game's answers.
  using Reply = nlohmann::ordered_json;

  virtual ~Player() = default;

  const Reply& Do(const std::string& command) {
    seen = Execute(command);
    if (seen["ok"] != true) throw std::runtime_error(command + ": " + seen.dump());
    return seen;
  }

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

 protected:
  virtual Reply Execute(const std::string& command) = 0;

 private:
  static constexpr double kPatience = 20;
  static constexpr double kGlance = 0.1;
  static constexpr double kSettling = 0.6;

  std::vector<std::string> Strings(const char* field) const { return seen[field]; }
};
