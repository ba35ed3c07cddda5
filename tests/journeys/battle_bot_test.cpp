/*
 * Checks the bot's choice of heading on battle sights made by hand, then lets it fight until a
 * real glance reports a blast.
 */
#include "journeys/run_journey.h"
#include "playtest/bots/tactics.h"

using namespace engine;

namespace {

using BattleBotJourney = RunJourney;

TEST_F(BattleBotJourney, SeesTheMarksOfShellsAndPutsSafetyBeforeARecruit) {
  LaunchAt("stage_2_2");
  const BattleSight calm{.squadRadius = 1, .squadReach = 10, .isShooting = true, .recruits = {{0, 0, 3}}};
  EXPECT_GT(ChooseHeading(calm, kZero).z, 0.9f);
  BattleSight shelled = calm;
  shelled.blasts = {{.position = {0, 0, 1.5f}, .radius = 2}};
  EXPECT_LT(ChooseHeading(shelled, kForward).z, 0);
  BattleSight charged = calm;
  // The fighter closes from 4 to its reach of 1.5 in about 0.8 seconds, while the recruit at 3
  // still lies ahead.
  charged.fighters = {{.position = {0, 0, 4}, .velocity = {0, 0, -3}, .reach = 1.5f, .isMelee = true}};
  EXPECT_LT(ChooseHeading(charged, kForward).z, 0);

  Tap("PlayButton");
  Do("bot battle");
  Await(
      "a shell", [] { return !BattleSight::Glance().blasts.empty(); }, 60);
}

}  // namespace
