#pragma once

#include <sys/wait.h>

#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/files.h"

struct ShellOutcome {
  int status;
  std::string out;
  std::string errors;
};

// A wrapper that gives the script a display.
inline constexpr const char* kOnOwnDisplay = "xvfb-run --auto-servernum --server-args='-screen 0 640x640x24 -noreset'";

// Runs the script in `folder`, with the built programs on its path and no display, sound card or desktop. What it
// writes collects in the files "out" and "errors" there.
inline ShellOutcome RunShell(const std::filesystem::path& folder, const std::string& script,
                             const std::string& wrapper = "") {
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  engine::ReplaceFile(folder / "script", script);
  const std::string command = fmt::format(
      "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ALSOFT_DRIVERS=none "
      "DBUS_SESSION_BUS_ADDRESS=unix:path=none XDG_DATA_HOME=\"$PWD\" PATH='{}':\"$PATH\" {} sh script >out 2>errors",
      folder.string(), programs.string(), wrapper);
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), engine::ReadFile(folder / "out"), engine::ReadFile(folder / "errors")};
}
