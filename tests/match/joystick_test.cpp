/*
 * Steers with a finger held down from kStart and reads the result from InputManager, which may
 * report movement only in play.
 */
#include "match/input_manager.h"
#include "support/battle_test.h"

using namespace engine;

namespace {

class Joystick : public BattleTest {
 protected:
  // Far from where the stick rests.
  static constexpr Vec2 kStart{100, 700};

  void SetUp() override {
    BattleTest::SetUp();
    GameStateManager::Idle();
    GameStateManager::Play();
    // No frame runs yet, so a test's first DragBy puts the touch and the move into the same frame.
    Input::PointerDown(kStart);
  }

  void DragBy(Vec2 pixels) {
    // Measured from kStart, not from the last position: {5, 0} brings the finger nearly back, too
    // close to count as moving.
    Input::PointerMove(kStart + pixels);
    RunFrames();
  }
};

TEST_F(Joystick, PointsFromTheTouchsStartEvenInItsFirstFrameAndKeepsTheKnobOnItsLeash) {
  DragBy({300, -400});
  EXPECT_TRUE(InputManager::IsMoving());
  // 300 by -400 pixels is 500 long, hence 0.6 and -0.8, with screen y turned into world z.
  EXPECT_LT(Distance(Normalized(InputManager::Director()), {0.6f, 0, -0.8f}), 1e-3f);
  EXPECT_NEAR(Distance(Named("Knob").GetTransform().Position(), Named("Anchor").GetTransform().Position()), 1.5f,
              1e-3f);

  DragBy({5, 0});
  EXPECT_FALSE(InputManager::IsMoving());
}

TEST_F(Joystick, LetsGoWhenPlayStopsOrTheFingerLifts) {
  for (const auto stop : {GameStateManager::Pause, GameStateManager::InitWave, GameStateManager::WaitGameOver}) {
    stop({});
    DragBy({0, 100});
    EXPECT_FALSE(InputManager::IsMoving());
    GameStateManager::Play();
    RunFrames();
    EXPECT_TRUE(InputManager::IsMoving());
  }
  Input::PointerUp(kStart);
  RunFrames();
  EXPECT_FALSE(InputManager::IsMoving());
}

}  // namespace
