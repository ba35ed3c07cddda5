/*
 * Drives the widgets of the interface as a player would, by taps and passing time, and reads back
 * what they show, play, save or announce. Most tests load a small scene from templates, act on
 * objects by name, and run for a set number of seconds chosen to fall just before or after a
 * change is due. Tests of saved state restart the game and load the same scene again, so that
 * whatever differs from the scene's own values must come from the save.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "match/quality_manager.h"
#include "quillkit/object_pool.h"
#include "support/canvas_test.h"
#include "ui/ui_manager.h"
#include "ui/widgets/text_extend.h"
#include "ui/widgets/transform_tween.h"
#include "ui/widgets/ui_gradient.h"
#include "ui/widgets/ui_slider.h"
#include "ui/widgets/ui_tab_view.h"
#include "ui/widgets/ui_text_effect_manager.h"
#include "ui/widgets/ui_text_number.h"
#include "ui/widgets/ui_time_count_down.h"
#include "ui/widgets/ui_vibrate.h"

using namespace engine;

namespace {

using Widgets = CanvasTest;

TEST_F(Widgets, SwitchesAndSlidersComeBackAsTheyWereLeft) {
  const std::string scene = R"(
    {"template": "ui/widgets/switch_row", "name": "Kept", "position": [0, 400], "components": {"UIToggle": {}}},
    {"template": "ui/widgets/switch", "name": "Loose", "components": {"UIToggle": {"autoSaveLoad": false}}},
    {"template": "ui/widgets/progress_bar", "name": "Share", "position": [0, -400], "components": {
      "UISlider": {"scaleValue": 100, "valueName": " pc", "valueText": "Label"}}})";
  LoadOnCanvas(scene);
  ASSERT_TRUE(TryTap("Kept") && TryTap("Loose"));
  EXPECT_EQ(Logged("Loose False"), 1);
  Named<UISlider>("Share").SetScaleValue(75);

  Restart();
  // Both switches were tapped off before the restart. Kept is still off, while Loose, which does
  // not save, is back on as its template has it.
  LoadOnCanvas(scene);
  EXPECT_FALSE(Named<UIToggle>("Kept").IsOn());
  EXPECT_TRUE(Named<UIToggle>("Loose").IsOn());
  // 75 on a scale of 100 comes back with one decimal, and the unit given as " pc" reads in
  // capitals.
  EXPECT_TRUE(Reads("75.0 PC"));
}

TEST_F(Widgets, VibrationFollowsItsOwnSwitchNotTheLastOneMade) {
  LoadOnCanvas(R"(
    {"template": "ui/widgets/switch", "name": "Vibration", "components": {"UIVibrate": {}, "Toggle": {"isOn": false}}},
    {"template": "ui/widgets/switch", "name": "Music", "position": [0, 400], "components": {"UIToggle": {}}})");
  UIVibrate::Vibrate();
  EXPECT_EQ(Device::VibrationCount(), 0);
  // Music comes last in the scene, and this tap turns it off. If vibration followed the switch
  // made last, the direct call below would add nothing to the count.
  ASSERT_TRUE(TryTap("Vibration") && TryTap("Music"));
  EXPECT_EQ(Device::VibrationCount(), 1);
  UIVibrate::Vibrate();
  EXPECT_EQ(Device::VibrationCount(), 2);
}

TEST_F(Widgets, ABarGlidesForLongerAtHigherQuality) {
  LoadOnCanvas(R"({"template": "ui/widgets/progress_bar", "components": {"UISlider": {"autoSaveLoad": false}}})");
  UISlider& bar = Named<UISlider>("ProgressBar");
  bar.SetValueAnimation(1, 0.1f);
  // No frame has run since the call, so at the starting quality the bar jumps straight to its
  // target.
  EXPECT_EQ(bar.Value(), 1);
  QualityManager::SetQuality(Quality::Ultra);
  bar.SetValueAnimation(0.5f, 0.1f);
  // At Ultra the same 0.1 stretches out: the bar is still on its way down after 0.25 s and has
  // arrived by 0.3 s.
  RunSeconds(0.25);
  EXPECT_GT(bar.Value(), 0.5f);
  RunSeconds(0.05);
  EXPECT_EQ(bar.Value(), 0.5f);
}

TEST_F(Widgets, TabsAnnounceOnlyAChange) {
  LoadOnCanvas(R"({"name": "Tabs", "components": {"UITabView": {"tabButtonHeaders": ["A", "B"], "imgSlider": "Marker"}},
    "children": [{"template": "ui/widgets/button", "name": "A", "position": [-250, 0]},
                 {"template": "ui/widgets/button", "name": "B", "position": [250, 0]}, {"name": "Marker"}]})");
  std::vector<int> announced;
  Named<UITabView>("Tabs").OnTabSelected.Add(&Named("Tabs"), [&](int index) { announced.push_back(index); });
  ASSERT_TRUE(TryTap("A") && TryTap("B"));
  RunSeconds(0.5);
  // A is the tab already chosen at the start, so tapping it announces nothing. Only the move to B,
  // index 1, is heard.
  EXPECT_EQ(announced, std::vector{1});
  EXPECT_EQ(Named("Marker").GetTransform().localPosition.x, 250);
  EXPECT_EQ(Named<CanvasGroup>("A").alpha, 0.5f);
}

TEST_F(Widgets, ANewCountReplacesTheOldAndLargeOnesStayInRange) {
  const Ref<Text> label = Make<Text>();
  constexpr int kTop = std::numeric_limits<int>::max();
  std::vector<int> shown;
  // The completion callback fails the test if it is ever called, so the count that replaces this
  // one must drop it without finishing it.
  TextExtend::DOText(label, 0, 1000, TextExtend::kTimeByValue, 0, "{0}", {}, [] { FAIL(); });
  RunSeconds(1.4);
  // Near the top of the int range a float moves in steps of 128, so a count kept in floats would
  // skip these values or round up past the largest int.
  TextExtend::DOText(label, kTop - 9, kTop, 0.5f, 0, "{0}", [&](int value) { shown.push_back(value); });
  RunSeconds(2);
  EXPECT_EQ(shown.front(), kTop - 9);
  // From kTop - 9 to kTop there are ten whole numbers, both ends included. Ten calls are thus one
  // for each number, not one for each frame.
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_EQ(label->GetText(), std::to_string(kTop));
}

TEST_F(Widgets, ACountDownSurvivesARestartAndIsClaimedOnce) {
  const std::string scene = R"({"template": "ui/widgets/button", "name": "Gift", "components": {"UITimeCountDown": {
    "countDownStatus": "Label", "button": ".", "EventIsTime": [{"target": "Prize", "call": "SetActive", "with": true}]}}},
    {"name": "Prize", "active": false})";
  LoadOnCanvas(scene);
  Named<UITimeCountDown>("Gift").SetTimeInMinutes(1);
  // A time is already running, so this hour does not replace the minute: the label below still
  // shows one minute, and the gift is due after 62 s.
  Named<UITimeCountDown>("Gift").SetTimeInHours(1);
  EXPECT_TRUE(Reads("-01:00"));

  Restart();
  LoadOnCanvas(scene);
  // A tap before the time is up must not hand out the prize.
  ASSERT_TRUE(TryTap("Gift"));
  EXPECT_FALSE(Named("Prize").IsActive());
  RunSeconds(62);
  EXPECT_TRUE(Reads("NOW Action!"));
  ASSERT_TRUE(TryTap("Gift"));
  EXPECT_TRUE(Named("Prize").IsActive());

  Restart();
  LoadOnCanvas(scene);
  // The claim outlives the restart too, so loading the scene again does not make the gift due a
  // second time.
  EXPECT_FALSE(Named<UITimeCountDown>("Gift").IsTime());
}

TEST_F(Widgets, JumpsComeBackAndTurnsGoRound) {
  Transform& jumper = SceneObject::Create("Jumper").GetTransform();
  Transform& spinner = SceneObject::Create("Spinner").GetTransform();
  // The jump does not keep this height: it ends at 0, not at 7.
  jumper.localPosition.y = 7;
  int done = 0;
  TransformTween::DoJump(
      jumper, 0.5f, 2, 3, [&] { ++done; }, true);
  TransformTween::DoRotate(
      spinner, 2, 1, [&] { ++done; }, true);
  RunSeconds(0.5);
  EXPECT_NEAR(jumper.localPosition.y, 3, 1e-3);
  // 270 degrees is a quarter turn in the negative direction. A quarter in 0.5 s makes a full turn
  // in 2 s, which the 2.1 s run in total cover.
  EXPECT_NEAR(EulerAngles(spinner.localRotation).z, 270, 0.1);
  RunSeconds(1.6);
  EXPECT_EQ(jumper.localPosition.y, 0);
  EXPECT_EQ(done, 2);
}

TEST_F(Widgets, FloatingTextsRiseAndReturnToThePool) {
  LoadOnCanvas(R"({"name": "Texts", "components": {"UITextEffectManager": {"text": "Label"}},
                   "children": [{"template": "ui/widgets/label"}]})");
  Named<UITextEffectManager>("Texts").DoAnimation("Nice", kWhite, kZero);
  RunSeconds(0.3);
  EXPECT_TRUE(Reads("Nice"));
  // Child 0 is the label from the scene, which serves as the model, so the first floating text is
  // child 1.
  EXPECT_GT(Named("Texts").GetTransform().Child(1).localPosition.y, 10);
  RunSeconds(0.2);
  EXPECT_FALSE(Reads("Nice"));
  EXPECT_EQ(ObjectPool::CountPooled(Named("Label")), 10);
}

TEST_F(Widgets, ALineSpansItsPointsAndAGradientShadesCorners) {
  LoadOnCanvas(R"({"name": "A"}, {"name": "B", "position": [300, 400]},
    {"name": "Line", "components": {"RectTransform": {}, "LineRectScript": {"pointA": "A", "pointB": "B", "width": 4}}})");
  const RectTransform& line = Named<RectTransform>("Line");
  // Half the width along the line's own x axis is its right end when the pivot is in the middle.
  // That point has to land on B, which checks length, angle and place at once.
  const Vec3 end = line.GetTransform().TransformPoint({line.Size().x / 2, 0, 0});
  EXPECT_LT(Distance(end, Named("B").GetTransform().Position()), 1e-3);

  // The quad starts at x = 10 and is 20 wide, so its corners lie at x = 10 and x = 30. The
  // gradient takes the red from the left pair and leaves it whole on the right pair.
  UiMesh mesh{UiQuad::Of(nullptr, {{10, 0}, {20, 5}}, {1, 0, 0, 1})};
  Make<UIGradient>().Modify(mesh);
  for (const UiVertex& corner : mesh[0].corners)
    EXPECT_EQ(corner.color, (Color{corner.position.x == 30 ? 1.f : 0, 0, 0, 1}));
}

TEST_F(Widgets, AGradientReachesTheScreenWhileEnabled) {
  LoadOnCanvas(
      R"({"name": "Sheet", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {}, "UIGradient": {}}})");
  // How much redder the screen is at its right side than at its left, read one pixel in from
  // either edge. A flat image gives 0.
  const auto rise = [] {
    const Bitmap screen = Display::Capture();
    return screen.At(screen.width - 2, 100).r - screen.At(1, 100).r;
  };
  EXPECT_GT(rise(), 240);
  Named<UIGradient>("Sheet").SetEnabled(false);
  EXPECT_EQ(rise(), 0);
}

TEST_F(Widgets, ASpriteLineSpansItsPointsInSpace) {
  LoadObjects(R"([{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [3, 3, 6]}, {"name": "Line",
    "components": {"SpriteRenderer": {"sprite": "pictures/ui/panel.svg"}, "LineScript": {"pointA": "A", "pointB": "B"}}}])");
  RunFrames();
  const SpriteRenderer& line = Named<SpriteRenderer>("Line");
  EXPECT_LT(Distance(line.GetTransform().TransformPoint({line.size.x / 2, 0, 0}), {3, 3, 6}), 1e-3);
  // From A to B is (2, 3, 6), and the root of 4 + 9 + 36 is 7.
  EXPECT_NEAR(line.size.x, 7, 1e-3);
}

TEST_F(Widgets, ANumberTicksAloudAndATextScramblesIntoPlace) {
  LoadOnCanvas(R"({"template": "managers/audio"}, {"name": "Score", "components": {"Text": {}, "UITextNumber": {}}})");
  std::string sounds;
  Audio::onPlayed.Add(&Named("Score"), [&](const AudioClip& clip) { sounds += clip.name + " "; });
  Named<UITextNumber>("Score").DOAnimation(0, 2, 1, 0, "x{0}", [&] { sounds += "done"; });
  RunSeconds(1.1);
  const Ref<Text> label = Named<Text>("Score");
  EXPECT_EQ(label->GetText(), "x2");
  // The three loop sounds match the three numbers shown, 0, 1 and 2. The stop sound comes after
  // them and before the completion callback.
  EXPECT_EQ(sounds, "sfx_score_loop sfx_score_loop sfx_score_loop sfx_score_stop done");

  TextExtend::DOText(label, "soon", "ÉLAN", 1, 0.5f, "", {}, ScrambleMode::Numerals);
  // Still within the delay of 0.5 s, so the old text has to stand untouched.
  RunSeconds(0.4);
  EXPECT_EQ(label->GetText(), "soon");
  RunSeconds(0.4);
  // At 0.8 s two of the four letters are in place and digits fill the rest. É is two bytes in
  // UTF-8, so a cut by bytes instead of letters would not give this text.
  EXPECT_THAT(label->GetText(), testing::MatchesRegex("ÉL[0-9][0-9]"));
  RunSeconds(1);
  EXPECT_EQ(label->GetText(), "ÉLAN");
}

TEST_F(Widgets, TheLandscapeSwitchTakesUpHowTheDeviceIsHeld) {
  LoadOnCanvas(
      R"({"template": "ui/widgets/switch", "name": "Turn", "components": {"UIToggle": {}}}, {"template": "ui/notice_bar"})");
  // Wider than high before the switch is handed over, so the orientation has to be taken from the
  // display as it is now.
  Display::SetSize(960, 540);
  UIManager::instance->SupportLandScape(Named<UIToggle>("Turn"));
  RunSeconds(0.3);
  EXPECT_EQ(UIManager::currentOrientation.Get(), UIManager::Orientation::Landscape);
  EXPECT_TRUE(Reads("Support LandScape: LandscapeLeft"));
}

}  // namespace
