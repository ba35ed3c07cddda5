#pragma once

#include "data/stage_data.h"
#include "playtest/playtest.h"

// Takes the game to where a measurement begins. Whatever fails, throws.
class Driver {
 public:
  // Runs a new player's game until the first stage is in play, or leaves that to `Start` when `waits`.
  explicit Driver(engine::Application& application, bool waits = false);

  // Runs a new player's game from its first frame until the first stage is in play, calling `runFrame` for each frame.
  void Start(const std::function<void()>& runFrame);

  // A command of docs/playtest.md.
  void Do(const std::string& command);
  // Loads the stage, from whatever screen shows. The endless stage then starts by itself; the others wait on the main
  // screen.
  void Load(const engine::Asset<StageData>& stage);
  // Loads the stage, and runs until it is in play.
  void Enter(const engine::Asset<StageData>& stage);
  // Ends the run as won, and runs until the result shows.
  void Win();

  engine::Application& application;

 private:
  Playtest playtest;
};
