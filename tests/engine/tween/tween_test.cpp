/*
 * Plays tweens frame by frame and checks the values they write and the callbacks they run.
 * Callbacks made by Note append words to the fixture's `notes`, so one string shows which ran and
 * in what order. At 60 frames to the second, a frame count picks an exact point on a curve: 15
 * frames are a quarter of a one-second tween.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_animation.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
 protected:
  static Transform& NewTransform() { return SceneObject::Create("Mover").GetTransform(); }
  // Takes the word by value because the action runs long after this call has returned.
  Action Note(std::string word) {
    return [this, word] { notes += word; };
  }

  std::string notes;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPointsWithoutJumps) {
  const std::tuple<Ease, float, float> points[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.58f, 1.1f},
      {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::OutElastic, 0.15f, 1.354f}};
  for (const auto& [ease, t, expected] : points) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << NameOf(ease);
  for (const auto& [name, value] : MemberNames(Ease{}).Members()) {
    const auto ease = static_cast<Ease>(value);
    // A step of a thousandth may move the curve by at most 0.02. This covers each listed ease,
    // including those without a known point above.
    for (float i = 0; i < 1000; ++i) ASSERT_NEAR(Eased(ease, i / 1000), Eased(ease, (i + 1) / 1000), 0.02) << name;
  }
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEasesOut) {
  Transform& mover = NewTransform();
  Tween::LocalMoveY(mover, 10, 1).SetDelay(0.5f).OnStart(Note("start ")).OnComplete(Note("end"));
  RunFrames(29);
  EXPECT_EQ(notes, "");
  // Moved while the delay runs, so the tween has to start from y = 2. Half a second in, easing out
  // has covered 0.75 of the way: 2 + 8 * 0.75 = 8. The x of 7 must survive, as only y is tweened.
  mover.localPosition = {7, 2, 0};
  RunFrames(31);
  EXPECT_NEAR(mover.localPosition.y, 8, 1e-3);
  RunFrames(30);
  EXPECT_EQ(mover.localPosition, Vec3(7, 10, 0));
  EXPECT_EQ(notes, "start end");
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  // Even with no delay it needs game time to move, so it comes last, in the first frame after the
  // scale is restored.
  Tween::DelayedCall(0, Note("game "));
  Tween::DelayedCall(0, Note("instant ")).InRealTime();
  Tween::DelayedCall(0.5f, Note("real ")).InRealTime();
  RunSeconds(1);
  Time::SetScale(1);
  RunFrames();
  EXPECT_EQ(notes, "instant real game ");
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (const auto& [type, intoSecondLoop, atEnd] : cases) {
    float value = 0;
    const Tween tween = Tween::Value(0, 4, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(2, type);
    // 75 frames are a quarter into the second loop: Restart is at 1, Yoyo is on its way back at 4
    // - 1 = 3, and Incremental goes on from 4 to 5.
    RunFrames(75);
    EXPECT_NEAR(value, intoSecondLoop, 1e-3) << NameOf(type);
    RunFrames(45);
    EXPECT_EQ(value, atEnd) << NameOf(type);
    // The setter writes to a local of this round, so the tween must be over before the round ends.
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, KillFindsTweensByTargetIdInstanceIdAndName) {
  Transform& mover = NewTransform();
  Tween::Scale(mover, 2, 1).OnComplete(Note("target "));
  Tween::DelayedCall(1, Note("id ")).SetId(&mover);
  Tween::DelayedCall(1, Note("number ")).SetId(mover.InstanceId());
  Tween::DelayedCall(1, Note("name ")).SetId("Music");
  // The second SetId replaces "Music", and the object's id is not the transform's, so neither Kill
  // matches.
  Tween::DelayedCall(1, Note("spared")).SetId("Music").SetId(mover.Object());
  Tween::Kill(mover);
  Tween::Kill("Music");
  EXPECT_FALSE(Tween::IsTweening(mover));
  RunSeconds(2);
  EXPECT_EQ(notes, "spared");
  EXPECT_EQ(mover.localScale, kOne);
}

TEST_F(TweenTest, CompletingRunsWhatIsDueOnceAndSparesTheTweensThatMakes) {
  Transform& mover = NewTransform();
  const Tween endless = Tween::LocalMoveX(mover, 1, 1).SetLoops(Tween::kForever);
  Tween::Scale(mover, 2, 1).SetDelay(5).SetId(mover).OnStart(Note("start ")).OnComplete([&] {
    notes += "end";
    // Completing again from inside the callback must not run "end" twice, and the tween made next
    // must outlive the Kill that is still under way.
    Tween::Complete(mover);
    Tween::Scale(mover, 3, 1);
  });
  // Completing skips the five-second delay but still runs OnStart. The endless tween has no end to
  // jump to and just stops.
  Tween::Kill(mover, true);
  EXPECT_EQ(notes, "start end");
  EXPECT_EQ(mover.localScale, Vec3(2));
  EXPECT_FALSE(endless.IsActive());
  RunSeconds(1.1);
  EXPECT_EQ(mover.localScale, Vec3(3));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenAndThoseAfterIt) {
  Transform& mover = NewTransform();
  Tween::LocalMoveX(mover, 1, 1).OnStart([&] { Tween::Kill(mover); }).OnComplete(Note("first"));
  // With no duration it would finish in the first frame, had the tween before it not killed it
  // there.
  Tween::LocalMoveY(mover, 1, 0).OnComplete(Note("second"));
  RunSeconds(2);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(mover.localPosition, kZero);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrItsId) {
  Transform& mover = NewTransform();
  Tween::Move(mover, kOne, 1).OnComplete(Note("target"));
  Tween::DelayedCall(1, Note("id")).SetId(mover.Object());
  // Halfway through both tweens; one is tied to the object by its target, the other only by its
  // id.
  mover.Object().Destroy(0.5f);
  RunSeconds(2);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AnExceptionEndsOnlyItsOwnCallback) {
  expectedEscapes = 1;
  Tween::Scale(NewTransform(), 2, 0).OnStart([] { throw std::runtime_error("broken"); }).OnComplete(Note("end"));
  RunFrames();
  EXPECT_EQ(notes, "end");
  EXPECT_EQ(Logged("Mover"), 1);
}

TEST_F(TweenTest, RotatesTheShortWayOrAWholeTurn) {
  Transform &shortWay = NewTransform(), &wholeTurn = NewTransform();
  Tween::Rotate(shortWay, {0, 0, 320}, 1).SetEase(Ease::Linear);
  Tween::LocalRotate(wholeTurn, {0, 0, -360}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
  RunFrames(15);
  // The short way to 320 is -40 degrees, a quarter of which is -10, or 350. A quarter of the whole
  // turn is -90, or 270; taken the short way, that turn would not move at all.
  EXPECT_NEAR(EulerAngles(shortWay.localRotation).z, 350, 0.1);
  EXPECT_NEAR(EulerAngles(wholeTurn.localRotation).z, 270, 0.1);
}

TEST_F(TweenTest, AShakeSwingsInWholeUnitsAndEndsWhereItBegan) {
  Transform& mover = NewTransform();
  const Vec3 origin = mover.localPosition = {5, 6, 7};
  const Tween shake = Tween::ShakePosition(mover, 1, {.strength = 10, .snapping = true});
  float furthest = 0;
  while (shake.IsActive()) {
    RunFrames();
    // The origin is in whole units, so whole offsets keep each position whole.
    ASSERT_EQ(mover.localPosition, glm::round(mover.localPosition));
    furthest = std::max(furthest, Distance(mover.localPosition, origin));
  }
  EXPECT_NEAR(furthest, 10, 1);
  EXPECT_EQ(mover.localPosition, origin);
}

TEST_F(TweenTest, AnAuthoredTweenPlaysAndJumpsToItsEnd) {
  LoadObjects(R"([{"name": "Pulse", "components": {"TweenAnimation":
                    {"endValue": 2, "duration": 0.5, "loops": -1, "loopType": "Yoyo"}}},
                  {"name": "Slide", "components": {"TweenAnimation": {"property": "Position", "endValue": [4, 0, 0]}}}])");
  auto& pulse = Named<TweenAnimation>("Pulse");
  pulse.Play();
  // 90 frames are three loops of half a second, which leaves the swing at its far end, 2. Jumping
  // to the end of this tween lands on the scale it began with.
  RunFrames(90);
  EXPECT_NEAR(pulse.GetTransform().localScale.x, 2, 1e-3);
  pulse.JumpToEnd();
  Named<TweenAnimation>("Slide").JumpToEnd();
  RunFrames(5);
  EXPECT_EQ(pulse.GetTransform().localScale, kOne);
  EXPECT_EQ(Named("Slide").GetTransform().localPosition, Vec3(4, 0, 0));
}

}  // namespace
