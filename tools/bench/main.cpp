/*
 * Turns the command line into one of three measurements and prints its result as a single line of
 * JSON. RunProgram gets a description of the program whose options point into a Request; the
 * prepare step adjusts the engine's options from it, and the play step builds the driver and
 * measures.
 */
#include <iostream>

#include "app/command_line.h"
#include "bench/measurements.h"

namespace {

struct Request {
  FightPlan fight;
  int loads = 0;
  bool wantsScreens = false;
  std::string shot;
};

// Screens win over loads, and loads over the fight, when several are asked for.
Reply Measure(Driver& driver, const Request& request) {
  if (request.wantsScreens) return MeasureScreens(driver);
  if (request.loads > 0) return MeasureStageLoads(driver, request.loads, request.fight.skipsDrawing);
  return MeasureFight(driver, request.fight);
}

}  // namespace

int main(int argc, char** argv) {
  // Every run is a new player's, and leaves the real save alone.
  const ScratchFolder scratch("torvane-bench");
  // The options below hold pointers into this, so it has to outlive the run.
  Request request;
  const Program bench{
      .name = "bench",
      .description = "Measures Torvane under load, and prints one JSON line.",
      .isHeadless = true,
      .ownOptions = {{"--allies", "The soldiers in the fight (493)", &request.fight.allies},
                     {"--seconds", "How much of the fight is measured (30)", &request.fight.seconds},
                     {"--no-drawing", "Leave the drawing out, as for a profile", &request.fight.skipsDrawing},
                     {"--shot", "Save the last frame as this PNG file", &request.shot},
                     {"--loads", "In place of the fight: load so many stages", &request.loads},
                     {"--screens", "In place of the fight: time the screens in a window", &request.wantsScreens}},
      .prepare =
          [&](engine::Options& options) {
            options.headless = !request.wantsScreens;
            // Without a seed of the caller's choosing, runs share seed 1 and so can be compared.
            options.seed = options.seed.value_or(1);
            if (options.dataDir.empty()) options.dataDir = scratch.path;
          },
      .play =
          [&](engine::Application& application) {
            // The screens include the splash, so the driver must not have played past it already.
            Driver driver(application, /*waits=*/request.wantsScreens);
            std::cout << Measure(driver, request).dump() << std::endl;
            // Taken after the measuring, so that saving the picture costs the figures nothing.
            if (!request.shot.empty()) driver.Do("shot " + request.shot);
          }};
  return RunProgram(bench, argc, argv);
}
