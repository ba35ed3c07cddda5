#pragma once

#include <functional>
#include <string>

#include "engine/platform/application.h"

// One of the programs that run the game. They all take the same options.
struct Program {
  std::string name;
  std::string description;
  // With no window, on a simulated clock.
  bool isHeadless = false;
  // Gets the application with its first scene loaded. The application quits when this returns.
  std::function<void(engine::Application&)> play;
};

// Does what the command line asks and returns the exit status. A failure is one line on standard error.
int RunProgram(const Program& program, int argc, const char* const* argv);
