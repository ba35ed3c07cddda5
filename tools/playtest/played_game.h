#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

using Reply = nlohmann::ordered_json;

// A player made of touches. It lifts its fingers when it is destroyed.
class Bot {
 public:
  virtual ~Bot() = default;

  // Looks at the game and puts in this frame's touches.
  virtual void BeforeFrame() = 0;
};

// What a playtest knows of the game beyond the engine. It only looks. This base serves scenes with no game in them.
class PlayedGame {
 public:
  virtual ~PlayedGame() = default;

  // Adds the game's own fields.
  virtual void Report(Reply&) const {}

  // These two throw for a name that the game does not know.
  virtual bool IsInState(const std::string& name) const { throw std::runtime_error("there is no state " + name); }
  virtual std::unique_ptr<Bot> MakeBot(const std::string& name) const {
    throw std::runtime_error("there is no bot " + name);
  }
};
