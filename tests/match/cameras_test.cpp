#include "battle/event_id.h"
#include "engine/animation/constraints.h"
#include "engine/render/camera.h"
#include "quillkit/subscriptions.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

class Cameras : public GameTest {
 protected:
  void SetUp() override {
    Start();
    LoadObjects(
        R"([{"template": "managers/game_state"}, {"name": "Squad"}, {"name": "A"}, {"name": "B"}, {"name": "Shop"},
      {"name": "Rig", "components": {"Camera": {},
        "PositionConstraint": {"sources": [{"transform": "Squad"}]},
        "LookAtConstraint": {"sources": [{"transform": "Squad"}]},
        "CameraController": {"gameCamera": ".", "positionConstraint": ".", "shopCamera": "Shop"},
        "CameraInGame": {"lookAtBoss": true}}}])");
    RunFrames();
  }

  std::string LookingAt() {
    std::string sources;
    for (const ConstraintSource& source : Named<LookAtConstraint>("Rig").sources)
      sources += fmt::format("{} {} ", source.transform->Name(), source.weight);
    return sources;
  }
};

TEST_F(Cameras, OverlappingBossLooksEachEndTheirOwn) {
  PostEvent(EventID::OnBossInit, Named("A"));
  RunSeconds(1);
  PostEvent(EventID::OnBossInit, Named("B"));
  RunSeconds(0.7);
  EXPECT_EQ(LookingAt(), "Squad 1 A 1 B 1 ");
  RunSeconds(1);
  EXPECT_EQ(LookingAt(), "Squad 1 B 1 ");
  Named("B").Destroy();
  RunSeconds(1);
  EXPECT_EQ(LookingAt(), "Squad 1 ");
}

TEST_F(Cameras, TheShopHasItsOwnAndLandscapeNarrowsTheView) {
  GameStateManager::Shop();
  EXPECT_TRUE(Named("Shop").IsActive());
  GameStateManager::Idle();
  EXPECT_FALSE(Named("Shop").IsActive());

  UIManager::OnOrientationChanged(UIManager::Orientation::Landscape);
  EXPECT_EQ(Named<Camera>("Rig").fieldOfView, 18);
  UIManager::OnOrientationChanged(UIManager::Orientation::Portrait);
  EXPECT_EQ(Named<Camera>("Rig").fieldOfView, 30);
}

}  // namespace
