/*
 * Hands RunProgram a headless program whose play function reads commands from standard input and
 * answers each through one Playtest, until input ends, output fails or a quit signal comes.
 */
#include <iostream>

#include "app/command_line.h"
#include "engine/platform/quit_signals.h"
#include "playtest/playtest.h"
#include "playtest/torvane_game.h"

namespace {

void AnswerCommands(engine::Application& application) {
  Playtest playtest(application, std::make_unique<TorvaneGame>());
  for (std::string line; !engine::HasQuitSignalCome() && std::cout && std::getline(std::cin, line);) {
    // Invalid UTF-8 is replaced instead of throwing, and endl flushes each reply.
    std::cout << playtest.Execute(line).dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Program playtest{.name = "playtest",
                         .description = "Plays Torvane on a simulated clock: a command a line in, a JSON line out.",
                         .isHeadless = true,
                         .play = AnswerCommands};
  return RunProgram(playtest, argc, argv);
}
