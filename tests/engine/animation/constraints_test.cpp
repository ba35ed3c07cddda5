/*
 * Places sources in a scene, lets frames run and reads where the constrained object stands or
 * looks.
 */
#include "engine/animation/constraints.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class ConstraintTest : public EngineTest {
 protected:
  static Transform& At(Vec3 position, const std::string& tag = "") {
    SceneObject& object = SceneObject::Create("Source");
    object.tag = tag;
    object.GetTransform().localPosition = position;
    return object.GetTransform();
  }
};

TEST_F(ConstraintTest, FollowsATaggedSourceAndFindsItsSuccessor) {
  auto& follower = Make<PositionConstraint>();
  follower.sources = {{.transform = nullptr, .tag = "Squad"}};
  follower.offset = {0, 0, -1};
  follower.axes = {1, 0, 1};
  At({2, 9, 4}, "Squad").Object().Destroy();
  RunFrames(3);
  // (2, 9, 4) plus the offset is (2, 9, 3); the y axis is off, so y stays 0. The place is kept
  // after the source is gone.
  EXPECT_EQ(follower.GetTransform().Position(), Vec3(2, 0, 3));
  At({5, 0, 1}, "Squad");
  RunFrames();
  EXPECT_EQ(follower.GetTransform().Position(), Vec3(5, 0, 0));
}

TEST_F(ConstraintTest, AimsBetweenItsSourcesFromWhereItWasJustPlaced) {
  auto& aim = Make<LookAtConstraint>();
  aim.Object().AddComponent<PositionConstraint>().AddSource(At({1, 0, 0}), 1);
  aim.AddSource(At({0, 0, 5}), 0.75f);
  aim.AddSource(At({4, 0, 5}), 0);
  aim.SetSourceWeight(1, 0.25f);
  RunFrames();
  // From (1, 0, 0), the weighted target is 0.75 * (0, 0, 5) + 0.25 * (4, 0, 5) = (1, 0, 5),
  // straight ahead.
  EXPECT_TRUE(Near(aim.GetTransform().Forward(), kForward));

  aim.RemoveSource(1);
  // Index 1 no longer exists, and the remaining source must stay.
  aim.RemoveSource(1);
  RunFrames();
  EXPECT_TRUE(Near(aim.GetTransform().Forward(), Normalized({-1, 0, 5})));
}

}  // namespace
