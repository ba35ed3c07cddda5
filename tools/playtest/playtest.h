#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/platform/application.h"
#include "playtest/played_game.h"

// Plays a headless application by text commands, touching it only as a player can. See docs/playtest.md.
// It must not outlive the application.
class Playtest {
 public:
  explicit Playtest(engine::Application& application,
                    std::unique_ptr<PlayedGame> game = std::make_unique<PlayedGame>());

  // Runs one command and describes the game after it. A failure is in the reply, never thrown.
  Reply Execute(const std::string& line);
  // Only runs the command, which is much quicker. Throws when it fails.
  void Dispatch(const std::string& line);

 private:
  class Arguments;

  void Describe(Reply& reply) const;

  void Wait(const Arguments& arguments);
  void Until(const Arguments& arguments);
  void Tap(const Arguments& arguments);
  void Drag(const Arguments& arguments);
  void Hold(const Arguments& arguments);
  void Release(const Arguments& arguments);
  void Finger(const Arguments& arguments);
  void PressKey(const Arguments& arguments);
  void Background(const Arguments& arguments);
  void Foreground(const Arguments& arguments);
  void Online(const Arguments& arguments);
  void ShiftClock(const Arguments& arguments);
  void ChooseBot(const Arguments& arguments);
  void Shot(const Arguments& arguments);

  void RunFrame();
  // False when `isOver` has not come true within `seconds`.
  bool RunFrames(double seconds, const std::function<bool()>& isOver);
  void RequireForeground() const;

  engine::Application& application;
  std::unique_ptr<PlayedGame> game;
  std::unique_ptr<Bot> bot;
  // Where the finger of `hold` is.
  std::optional<engine::Vec2> heldAt;
};
