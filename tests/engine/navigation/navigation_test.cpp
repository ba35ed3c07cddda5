/*
 * Builds a small walled yard, bakes a navigation mesh from it and checks both the mesh and the
 * agents that walk on it. The fixture loads the surface and its obstacles, and each test then
 * samples points or warps agents onto the mesh and runs frames. Expected positions follow from the
 * yard's measurements plus a clearance of about 0.5 that the mesh keeps from edges and obstacles.
 * Timings assume 60 frames a second.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// An L-shaped yard. A turned wall runs from z = -6 to 6 at x = 0, and a thin fence shuts off all beyond z = 25.
class Yard : public EngineTest {
 protected:
  // The wall's 6 by 1 box, doubled by its scale and turned a quarter, fills x from -1 to 1. The
  // fence covers x from -21 to -9, past both sides of the yard's narrow arm, so there is no way
  // round it.
  void SetUp() override {
    Start();
    LoadObjects(R"([{"name": "Yard",
      "components": {"NavMeshSurface": {"outline": [[-20, -10], [20, -10], [20, 10], [-10, 10], [-10, 30], [-20, 30]]}},
      "children": [
        {"name": "Wall", "rotation": [0, 90, 0], "scale": 2, "components": {"NavObstacle": {"size": [6, 1]}}},
        {"name": "Well", "position": [14, 0, 5], "components": {"NavObstacle": {"radius": 3}}},
        {"name": "Fence", "position": [-15, 0, 25], "components": {"NavObstacle": {"size": [12, 0.05]}}},
        {"name": "Gone", "active": false, "position": [-8, 0, 0], "components": {"NavObstacle": {"radius": 3}}}]}])");
  }

  // Each call adds one more agent to the yard, and earlier ones stay there until the test ends.
  NavMeshAgent& Agent(Vec3 position) {
    auto& agent = Make<NavMeshAgent>();
    agent.speed = 8;
    agent.Warp(position);
    return agent;
  }
};

TEST_F(Yard, TheMeshKeepsClearOfOutlineAndActiveObstacles) {
  const struct {
    Vec3 point;
    float distance;
  } cases[] = {{{-8, 0, 0}, 0},    {{-8, 2, 0}, 2},     {{4, 0, 0}, 0},     {{0, 0, 3}, 1.5f},
               {{14, 0, 5}, 3.4f}, {{5, 0, 20}, 10.5f}, {{25, 0, -5}, 5.5f}};
  // A point inside the wall at (0, 0, 3) is 1 from its face plus 0.5 clearance, hence 1.5. The
  // point at x = 25 is 5 beyond the edge, hence 5.5. The first point lies within the inactive
  // obstacle and yet is walkable.
  for (const auto& c : cases) {
    EXPECT_NEAR(Distance(NavMesh::SamplePosition(c.point, 20).value(), c.point), c.distance, 0.3f) << &c - cases;
  }
  // The nearest walkable ground is about 5.5 away, so a search of 5 must come back empty.
  EXPECT_FALSE(NavMesh::SamplePosition({25, 0, -5}, 5));
  EXPECT_TRUE(NavMesh::Current()->CanReach({15, 0, -5}, {-15, 0, 22}));
  EXPECT_FALSE(NavMesh::Current()->CanReach({15, 0, -5}, {-15, 0, 28}));
  EXPECT_FALSE(NavMesh::Current()->CanReach({15, 0, -5}, {14, 0, 5}));
}

TEST_F(Yard, AnInactiveSurfaceOffersNoMeshButCanBeBaked) {
  NavMeshAgent& agent = Agent({-5, 0, 0});
  agent.SetDestination({5, 0, 0});
  RunFrames(5);
  Named("Yard").SetActive(false);
  RunFrames(5);
  EXPECT_FALSE(NavMesh::SamplePosition(kZero, 20));
  // The origin is inside the wall, about 1.5 from walkable ground. A bake that left out the
  // obstacles of an inactive yard would find a point within 1.
  EXPECT_FALSE(Named<NavMeshSurface>("Yard").Bake()->Nearest(kZero, 1));

  Named("Yard").SetActive(true);
  // The agent gets no new destination: it must finish its old walk once the mesh is back.
  EXPECT_TRUE(RunUntil([&] { return Distance(agent.GetTransform().Position(), {5, 0, 0}) < 0.1f; }, 3));
}

TEST_F(Yard, AnAgentWalksRoundAWallAndRestsWithinItsStoppingDistance) {
  NavMeshAgent& agent = Agent({-5, 0, 0});
  agent.stoppingDistance = 1;
  agent.SetDestination({5, 0, 0});
  // The straight line is 10 long, but the way round a wall corner is about 7.4 + 3 + 7.4.
  EXPECT_NEAR(agent.RemainingDistance(), 17.5f, 1);
  for (int frame = 0; frame < 160; ++frame) {
    // Setting the same destination again every frame must neither restart nor slow the walk.
    agent.SetDestination({5, 0, 0});
    RunFrames();
    const Vec3 at = agent.GetTransform().Position();
    ASSERT_TRUE(std::abs(at.x) > 1 || std::abs(at.z) > 6);
  }
  EXPECT_NEAR(Distance(agent.GetTransform().Position(), {5, 0, 0}), 0.9f, 0.02f);
  EXPECT_EQ(agent.Velocity(), kZero);
  EXPECT_LT(Angle(agent.GetTransform().Forward(), Vec3(5, 0, 0) - agent.GetTransform().Position()), 10);
}

TEST_F(Yard, AnAgentGetsAsNearAsItCanToWhatItCannotReach) {
  const std::pair<Vec3, Vec3> cases[] = {{{30, 0, -5}, {19.5f, 0, -5}}, {{-15, 0, 28}, {-15, 0, 24.3f}}};
  for (const auto& [destination, end] : cases) {
    NavMeshAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination(destination);
    RunSeconds(6);
    EXPECT_LT(Distance(agent.GetTransform().Position(), end), 0.5f);
    EXPECT_LT(agent.RemainingDistance(), agent.stoppingDistance);
  }
}

TEST_F(Yard, AnAgentKeepsUpWithAMovingSlotStopsAndTeleports) {
  NavMeshAgent& agent = Agent({-15, 0, -8});
  Vec3 slot{-15, 0, -8};
  for (int frame = 0; frame < 120; ++frame) {
    // The slot moves at 5 a second while the agent could do 8, so once settled it should trail at
    // the slot's speed instead of catching up and halting by turns.
    agent.SetDestination(slot += kRight * (5.0f / 60));
    if (frame > 30) {
      EXPECT_NEAR(agent.RemainingDistance(), 0.4f, 0.2f);
      EXPECT_NEAR(agent.Velocity().x, 5, 0.3f);
    }
    RunFrames();
  }
  agent.SetDestination({15, 0, -8});
  agent.isStopped = true;
  RunSeconds(1);
  EXPECT_NEAR(agent.GetTransform().Position().x, slot.x, 0.5f);

  agent.GetTransform().SetPosition({10, 0, -8});
  agent.isStopped = false;
  // The distance must count from the place the transform was moved to, 15 - 10 = 5, and not from
  // where the agent stopped.
  EXPECT_NEAR(agent.RemainingDistance(), 5, 0.01f);
}

TEST_F(Yard, OnlyAgentsWithASeparationRadiusKeepApart) {
  for (const float radius : {0.0f, 0.5f}) {
    std::vector<Transform*> horde;
    for (int i = 0; i < 12; ++i) {
      NavMeshAgent& agent = Agent({-15, 0, 0});
      agent.speed = 4;
      agent.stoppingDistance = 1.5f;
      agent.separationRadius = radius;
      agent.SetDestination({-6, 0, 0});
      horde.push_back(&agent.GetTransform());
    }
    RunSeconds(5);
    float closest = 100;
    for (const Transform* a : horde) {
      for (const Transform* b : horde) {
        if (a != b) closest = std::min(closest, Distance(a->Position(), b->Position()));
      }
    }
    // With radius 0 the agents may stand in one another, so the gap is near 0. With 0.5 the
    // closest pair ends about 0.8 apart, somewhat less than two radii, as all crowd towards one
    // point.
    EXPECT_NEAR(closest, radius * 1.6f, 0.2f);
  }
}

}  // namespace
