/*
 * Describes the program under the name torvane and hands it to RunProgram, whose result becomes
 * the exit code.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
  const Program torvane{.name = "torvane",
                        .description = "Torvane, a one-finger squad shooter.",
                        .play = [](engine::Application& application) { application.Run(); }};
  return RunProgram(torvane, argc, argv);
}
