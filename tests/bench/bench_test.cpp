/*
 * Runs the benchmark's own measurements on a launched game and checks that the fight is as heavy
 * as intended, with every kind of load present, and that repeated stage loads do not pile up
 * objects.
 */
#include "bench/measurements.h"
#include "support/game_test.h"

namespace {

class BenchTest : public GameTest {
 protected:
  Driver Launch() {
    app->LoadFirstScene();
    return Driver(*app);
  }
};

TEST_F(BenchTest, TheFightHoldsItsLoadAndCostsItsFramesDrawnAndNot) {
  Driver driver = Launch();
  const Reply load = MeasureFight(driver, {.allies = 60, .seconds = 5});
  EXPECT_EQ(load["allies"], 60);
  EXPECT_GT(load["enemies"], 39);
  EXPECT_GT(load["bullets"], 30);
  EXPECT_GT(load["kills"], 45);
  EXPECT_GT(load["ragdolls"], 14);
  EXPECT_GT(load["coins"], 55);
  EXPECT_GT(load["draw_calls"], 0);
  EXPECT_GT(load["sim_ms"], 0);
  EXPECT_GT(load.value("undrawn_sim_ms", 0.0), 0);
}

TEST_F(BenchTest, LoadingEveryStageAgainLeavesNoMoreObjectsBehind) {
  Driver driver = Launch();
  const std::vector<int> objects = MeasureStageLoads(driver, 49, /*skipsDrawing=*/true)["objects"];
  // The last count is compared with the second, so at least three are needed for them to be
  // different rounds.
  ASSERT_GE(objects.size(), 3u);
  // The pools of coins and labels keep the size of the busiest fight so far.
  EXPECT_LT(objects.back(), objects[1] + 150);
}

}  // namespace
