/*
 * Checks how the cameras answer to game states, boss events and the screen's orientation. Cameras
 * builds a small rig by hand and reads its constraint sources and field of view, while CameraRig
 * loads the game's own template and measures heights. Movement and boss looks take time, so those
 * readings come after a stretch of simulated seconds.
 */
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
    // Joined in source order with a space after each, hence the trailing space in the expected
    // strings.
    for (const ConstraintSource& source : Named<LookAtConstraint>("Rig").sources)
      sources += fmt::format("{} {} ", source.transform->Name(), source.weight);
    return sources;
  }
};

TEST_F(Cameras, OverlappingBossLooksEachEndTheirOwn) {
  PostEvent(EventID::OnBossInit, Named("A"));
  RunSeconds(1);
  PostEvent(EventID::OnBossInit, Named("B"));
  // A's look is now 1.7 seconds old and B's 0.7, and both are watched. A second later A's, at 2.7,
  // has ended while B's, at 1.7, goes on: each runs on its own clock.
  RunSeconds(0.7);
  EXPECT_EQ(LookingAt(), "Squad 1 A 1 B 1 ");
  RunSeconds(1);
  EXPECT_EQ(LookingAt(), "Squad 1 B 1 ");
  Named("B").Destroy();
  RunSeconds(1);
  EXPECT_EQ(LookingAt(), "Squad 1 ");
}

using CameraRig = GameTest;

TEST_F(CameraRig, PullsBackForPlayHoldsStillThroughAPauseAndClosesInAtEitherEnd) {
  LoadObjects(R"([{"template": "managers/game_state"}, {"template": "managers/cameras"}])");
  const auto heightAfter = [this](double seconds) {
    RunSeconds(seconds);
    return Named("GameCamera").GetTransform().localPosition.y;
  };
  const float menu = heightAfter(3);
  for (const auto end : {GameStateManager::WaitComplete, GameStateManager::WaitGameOver}) {
    GameStateManager::Play();
    const float play = heightAfter(3);
    EXPECT_GT(play, 2 * menu);
    GameStateManager::Pause();
    EXPECT_EQ(heightAfter(0.3), play);
    // A default argument is lost through a function pointer, so the empty data is passed by hand.
    end({});
    const float ending = heightAfter(3);
    EXPECT_GT(ending, menu);
    EXPECT_LT(ending, play);
    GameStateManager::Idle();
    EXPECT_EQ(heightAfter(3), menu);
  }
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
