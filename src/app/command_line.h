#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/application.h"

// An option of one program only. A `bool` is a flag.
struct OwnOption {
  std::string name;
  std::string help;
  std::variant<bool*, int*, std::string*> value;
};

// One of the programs that run the game. They all take the same options, and may add their own.
struct Program {
  std::string name;
  std::string description;
  // With no window, on a simulated clock.
  bool isHeadless = false;
  std::vector<OwnOption> ownOptions = {};
  // Has the last word on the options, once the command line is read.
  std::function<void(engine::Options&)> prepare = {};
  // Gets the application with its first scene loaded. The application quits when this returns.
  std::function<void(engine::Application&)> play;
};

// A new folder of its own under the system's temporary one, removed with all it holds when this ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::filesystem::path path;
};

// Does what the command line asks and returns the exit status. A failure is one line on standard error.
int RunProgram(const Program& program, int argc, const char* const* argv);
