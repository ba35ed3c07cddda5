/*
 * Checks small helpers for jump arcs, curves, countdown texts, transforms, camera shakes, colour
 * tweens and screenshots. The fixture sets a screen of 20 by 30 and registers the screenshot
 * component, so that scene text can name it. The arithmetic is checked without running frames;
 * shakes, tweens and series of screenshots are started first and then given enough seconds to
 * finish.
 */
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "quillkit/camera_shaker.h"
#include "quillkit/camera_take_screen_shot.h"
#include "quillkit/color_extend.h"
#include "quillkit/date_time_converter.h"
#include "quillkit/movement_extend.h"
#include "quillkit/transform_extend.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Extend : public EngineTest {
 protected:
  Extend() {
    options.width = 20;
    options.height = 30;
    types.Add<Pelvar::Tool::CameraTakeScreenShot>();
  }
};

TEST_F(Extend, AnArcLandsOnItsEndAndPeaksNoLowerThanEitherEnd) {
  struct Case {
    float endHeight, asked, apex;
  };
  // The apex is the highest of the asked height, the start and the end: asking for 1 with an end
  // at 2 gives 2, and asking for -1 with an end at -2 gives 0, the start.
  for (const Case& arc : {Case{0, 1, 1}, {-3, 2, 2}, {2, 1, 2}, {-2, -1, 0}}) {
    const Vec3 start{1, 5, 1}, span{4, arc.endHeight, -3};
    float time = 0;
    const JumpData3D jump = MovementExtend::CalculateJumpData(start, start + span, arc.asked, -10, time);
    // Positions count from the start, hence the comparison with span, and the flight time is
    // filled in by the calculation. With an end at -3 and an apex of 2 it is about 0.63 seconds up
    // and 1 second down.
    EXPECT_LT(Distance(JumpDataExtend::GetPositionAtTime(jump, time), span), 1e-4);
    // Under a gravity of -10 the rise ends once the upward speed is spent, after speed / 10
    // seconds.
    EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(jump, jump.initialVelocity.y / 10).y, arc.apex, 1e-4);

    // The reverse calculation has to find the same gravity and launch speed from the heights and
    // the time.
    const JumpData upright = MovementExtend::CalculateJumpData(arc.asked, arc.endHeight, time);
    EXPECT_NEAR(upright.gravity, -10, 1e-3);
    EXPECT_NEAR(upright.initialVelocity, jump.initialVelocity.y, 1e-3);
  }
  float time = 1;
  // A jump with no height between level points takes no time, so no finite speed would cover the
  // distance; the result is zero velocity.
  EXPECT_EQ(MovementExtend::CalculateJumpData(kZero, kRight, 0, -10, time).initialVelocity, kZero);
}

TEST_F(Extend, CurvesPassThroughTheirMiddles) {
  const Vec3 points[] = {kZero, {2, 4, 0}, {4, 0, 0}};
  EXPECT_TRUE(Near(MovementExtend::CalculateBezier(0.5f, points), Vec3(2, 2, 0)));
  // The 9 is held to 1, the curve's end, where the velocity is twice the last leg: 2 * (2, -4, 0).
  EXPECT_EQ(MovementExtend::CalculateQuadraticVelocity(9, points[0], points[1], points[2]), Vec3(4, -8, 0));
  const JumpData3D bow = MovementExtend::CalculateJumpData(points[0], points[2], kUp, 2);
  EXPECT_TRUE(Near(JumpDataExtend::GetPositionAtTime(bow, 1), Vec3(2, 1, 0)));
}

TEST_F(Extend, ACountdownCountsDaysIntoItsHours) {
  for (const auto& [seconds, text] :
       {std::pair{-1, ""}, {0, ""}, {3599, "59:59"}, {3600, "01:00:00"}, {24 * 3600 + 300, "24:05:00"}})
    EXPECT_EQ(DateTimeConverter::ToCountDown(DateTime::Now().AddSeconds(seconds)), text);
  EXPECT_EQ(DateTimeConverter::ToDateTime(""), DateTime(1999, 1, 1));
  // Ticks are steps of 100 nanoseconds counted from the start of year 1.
  EXPECT_EQ(DateTimeConverter::ToTicks(DateTime(1970, 1, 1)), 621'355'968'000'000'000);
}

TEST_F(Extend, OneAxisChangesAlone) {
  Transform& parent = SceneObject::Create("Parent").GetTransform();
  Transform& child = SceneObject::Create("Child", parent).GetTransform();
  parent.localPosition = {1, 2, 3};
  TransformExtend::SetY(child, 10);
  // The height is set in the world, so the local one is 10 less the parent's 2, and the other axes
  // keep their local zeros.
  EXPECT_EQ(child.localPosition, Vec3(0, 8, 0));
  TransformExtend::SetLocalRotation(child, {10, 20, 0});
  TransformExtend::SetLocalRotation2D(child, 270);
  // Angles are read back as signed values, 270 as -90, and the tilt on the other axes survives the
  // 2D turn.
  EXPECT_LT(Distance(TransformExtend::GetLocalRotation(child), {10, 20, -90}), 0.01);
}

TEST_F(Extend, AShakeEndsWhereItBegan) {
  Transform& camera = SceneObject::Create("Camera").GetTransform();
  camera.localPosition = kUp;
  camera.Object().AddComponent<CameraShaker>().Shake(0.5f);
  RunSeconds(0.25);
  EXPECT_NE(camera.localPosition, kUp);
  EXPECT_LE(Distance(camera.localPosition, kUp), 0.25f);
  RunSeconds(0.3);
  // Exact equality: the starting position is put back, not merely approached.
  EXPECT_EQ(camera.localPosition, kUp);
}

TEST_F(Extend, AColourTweenLeavesTheSharedMaterialAlone) {
  auto& renderer = Make<MeshRenderer>();
  const Color orange{1, 0.5f, 0, 0.2f};
  EXPECT_EQ(ColorExtend::DOColor(renderer, Gradient{{{0, kBlack}, {1, orange}}}), kBlack);
  RunSeconds(1.1);
  EXPECT_EQ(renderer.DrawnMaterial().color, orange);
  EXPECT_EQ(renderer.SharedMaterial().color, kWhite);
  // Half of 255 is 127.5, which is rounded up to 80 in hexadecimal; the alpha of 0.2 is not used,
  // and FF is written.
  EXPECT_EQ(ColorExtend::ConvertStringColor("hi", orange), "<color=#FF8000FF>hi</color>");
  EXPECT_EQ(ColorExtend::SetAlpha(orange).a, 1);
}

TEST_F(Extend, ScreenshotsAreEnlargedAndNamedAfterTheirSubjects) {
  // The pictures go to the Desktop folder under HOME, so this leads them into the test's own data
  // folder. The variable holds for the whole process.
  setenv("HOME", options.dataDir.c_str(), /*replace=*/1);
  LoadObjects(R"([{"name": "Hat"}, {"name": "Boot"}, {"name": "Studio", "components": {"Camera": {},
    "Pelvar::Tool::CameraTakeScreenShot": {"cameraMain": ".", "waitToTake": 0.1, "gameObjects": ["Hat", "Boot"]}}}])");
  Named<Pelvar::Tool::CameraTakeScreenShot>("Studio").SaveAllScreenshot();
  RunSeconds(0.5);
  // The subjects are shown one at a time, and the last one stays visible.
  EXPECT_FALSE(Named("Hat").IsActive());
  EXPECT_TRUE(Named("Boot").IsActive());
  for (const char* file : {"Desktop/Hat.png", "Desktop/Boot.png"})
    EXPECT_EQ(Bitmap::Decode(ReadFile(options.dataDir / file)).height, 4 * 30);

  auto& single = Make<CameraTakeScreenShot>();
  single.cameraMain = Named<Camera>("Studio");
  single.SaveScreenshot();
  EXPECT_EQ(Bitmap::Decode(ReadFile(options.dataDir / "Desktop/SS-2026.06.01.12.00.00.png")).At(0, 0).a, 0);
  // The picture has a transparent background, yet the camera is left with its usual way of
  // clearing.
  EXPECT_EQ(single.cameraMain->clear, Camera::Clear::Background);
}

}  // namespace
