#pragma once

#include "bench/driver.h"

// Each answers with the line that `bench` prints. See docs/performance.md for the fields.

struct FightPlan {
  int allies = 493;
  int seconds = 30;
  bool skipsDrawing = false;
};

Reply MeasureFight(Driver& driver, const FightPlan& plan);

// Loads, plays and wins the stages in turn, and tells what is left after each lap of them.
Reply MeasureStageLoads(Driver& driver, int loads, bool skipsDrawing);

// How long a frame of each of the main screens takes, the splash first, so `driver` must not have started. It needs a
// window.
Reply MeasureScreens(Driver& driver);
