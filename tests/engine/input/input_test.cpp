/*
 * Feeds raw pointer and key calls into the input layer and checks what the finger events and
 * button queries report afterwards. The gesture tests register lambdas that record what they hear,
 * then compare the record once frames have run. The key test needs frames to pass too, since a
 * press shows up only after the next one.
 */
#include "engine/input/gestures.h"

#include "../ui/interface_test.h"

using namespace engine;

using Fingers = InterfaceTest;

TEST_F(Fingers, OnlyAShortStillTouchIsATap) {
  std::string heard;
  Gestures::OnFingerDown.Add(nullptr, [&](const Finger&) { heard += 'd'; });
  Gestures::OnFingerHeld.Add(nullptr, [&](const Finger&) { heard += 'h'; });
  Gestures::OnFingerUp.Add(nullptr, [&](const Finger&) { heard += 'u'; });
  Gestures::OnFingerTap.Add(nullptr, [&](const Finger&) { heard += 't'; });
  // Game time stands still here, so holds and taps must be told apart without it.
  Time::SetScale(0);

  Input::PointerMove({5, 5});
  Input::PointerUp({5, 5});
  Tap({100, 100});
  EXPECT_EQ(std::exchange(heard, ""), "dhut");
  Drag({100, 100}, {100, 100}, 20);
  EXPECT_EQ(std::exchange(heard, ""), "d" + std::string(20, 'h') + "u");

  Input::PointerDown({100, 100});
  Input::PointerMove({200, 100});
  Input::PointerUp({100, 100});
  // The second press stands for one whose lifting was never reported.
  Input::PointerDown({100, 100});
  Input::PointerDown({100, 100});
  Input::CancelPointers();
  RunFrames(2);
  // The first touch strayed 100 pixels and came back, the second is ended by the press after it,
  // the third by the cancel. Each is lifted exactly once and none is a tap.
  EXPECT_EQ(heard, "dududu");
}

TEST_F(Fingers, ScreenPointsConvertThroughTheInterfaceCamera) {
  LoadCanvas("[]");
  Vec3 start = kZero, now = kZero;
  const ScreenDepth depth{-5};
  Gestures::OnFingerUp.Add(nullptr, [&](const Finger& finger) {
    start = depth.Convert(finger.startScreenPosition);
    now = depth.Convert(finger.screenPosition);
  });
  Drag({270, 480}, {318, 576});
  // Dragging by 48 and 96 pixels moves the point by 1 and 2 units, and the depth becomes z.
  EXPECT_LT(Distance(start, {3, 50, -5}), 1e-3);
  EXPECT_LT(Distance(now, {4, 52, -5}), 1e-3);
}

TEST_F(Fingers, AKeyIsDownForExactlyOneFrame) {
  Input::PressKey(Key::Space);
  EXPECT_FALSE(Input::ButtonWentDown("Jump"));
  RunFrames();
  EXPECT_TRUE(Input::ButtonWentDown("Jump"));
  EXPECT_FALSE(Input::KeyWentDown(Key::Back));
  RunFrames();
  EXPECT_FALSE(Input::ButtonWentDown("Jump"));
}
