/*
 * Plays fingers on small interfaces built from JSON and checks which controls react, what they
 * report and what inspection lists. Tests load a canvas, attach listeners where they need them,
 * send pointer events and compare what was heard. Those that call Input directly run frames
 * themselves before they read a result. At takes canvas units from the centre, 540 to either side
 * and 960 up and down, while Input works in screen pixels of two units each.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "interface_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string ButtonJson(const std::string& name, const std::string& position = "[0, 0]") {
  return R"({"name": ")" + name + R"(", "position": )" + position +
         R"(, "components": {"RectTransform": {"size": 200}, "Image": {}, "Button": {}}})";
}

class Controls : public InterfaceTest {
 protected:
  // All counted buttons add to the one total, so a test with several cases sets clicks to zero
  // before each.
  void CountClicks(const std::string& name) {
    Named<Button>(name).onClick.Add(nullptr, [this] { ++clicks; });
  }

  int clicks = 0;
};

}  // namespace

TEST_F(Controls, AButtonClicksAndIsListedOnlyWhileAFingerCanPressIt) {
  // Advert and Cover have no RectTransform and so fill the whole canvas. Advert is the first
  // sibling, but its sort order lifts it above the rest, and its clear image still stops touches.
  // Caption lies over the button throughout and lets them pass.
  LoadCanvas(R"([
    {"name": "Advert", "active": false, "components": {"Canvas": {"sortOrder": 9}, "Image": {"color": "#00000000"}}},
    {"name": "Group", "components": {"CanvasGroup": {}}, "children": [)" +
             ButtonJson("Play") + R"(]},
    {"name": "Cover", "active": false, "components": {"Image": {}}},
    {"name": "Caption", "components": {"Text": {"text": "over it"}}}])");
  CountClicks("Play");
  Button& button = Named<Button>("Play");
  CanvasGroup& group = Named<CanvasGroup>("Group");
  // Each entry raises its obstacle with true and removes it with false, so that the next starts
  // from a working button. At 700 the button spans 600 to 800, past the screen's edge at 540.
  const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
      {"covered", [&](bool on) { Named("Cover").SetActive(on); }},
      {"under a higher canvas", [&](bool on) { Named("Advert").SetActive(on); }},
      {"not interactable", [&](bool on) { button.interactable = !on; }},
      {"disabled", [&](bool on) { button.SetEnabled(!on); }},
      {"group locked", [&](bool on) { group.interactable = !on; }},
      {"group passable", [&](bool on) { group.blocksTouches = !on; }},
      {"faded out", [&](bool on) { group.alpha = on ? 0 : 1; }},
      {"scaled away", [&](bool on) { button.GetTransform().localScale = Vec3(on ? 0 : 1); }},
      {"off screen", [&](bool on) { button.GetTransform().localPosition.x = on ? 700 : 0; }},
  };
  for (const auto& [name, setObstacle] : obstacles) {
    SCOPED_TRACE(name);
    for (const bool isBlocked : {true, false}) {
      clicks = 0;
      setObstacle(isBlocked);
      Tap(At(90, -90));
      EXPECT_EQ(clicks, !isBlocked);
      EXPECT_EQ(ControlNames().empty(), isBlocked);
    }
  }
}

TEST_F(Controls, APressClicksOnlyWhenItEndsOnItsButton) {
  LoadCanvas("[" + ButtonJson("Play") + "]");
  CountClicks("Play");
  Drag(At(0, 0), At(0, 300));
  Drag(At(0, 300), At(0, 0));
  Input::PointerDown(At(0, 0));
  Input::CancelPointers();
  RunFrames();
  EXPECT_EQ(clicks, 0);

  // Two fingers at once, and within one frame; they slip less than the drag threshold.
  for (const int finger : {0, 1}) Input::PointerDown(At(0, 0), finger);
  // This is 8 pixels from the press, under the threshold of 10.8 (2% of 540), and two releases in
  // one frame still make a single click.
  for (const int finger : {0, 1}) Input::PointerUp(At(16, 0), finger);
  RunFrames();
  EXPECT_EQ(clicks, 1);

  Input::PointerDown(At(0, 0));
  RunFrames();
  // The button goes while the finger is down, so the release meets a control that no longer
  // exists.
  Named("Play").DestroyImmediate();
  Input::PointerUp(At(0, 0));
  RunFrames();
  EXPECT_EQ(clicks, 1);
}

// Even where nothing on the interface takes drags, a drag is the game's own: it steers, and presses nothing.
TEST_F(Controls, AFingerThatHasDraggedClicksNothingWhateverLiesUnderIt) {
  LoadCanvas("[" + ButtonJson("Alone", "[0, 600]") + R"(,
    {"name": "Pad", "components": {"RectTransform": {"size": 400}, "Image": {}, "EventTrigger": {}}, "children": [)" +
             ButtonJson("OnPad") + R"(]},
    {"name": "List", "position": [0, -600], "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Rows"}},
     "children": [{"name": "Rows", "components": {"RectTransform": {"anchor": "top-stretch", "pivot": "top"},
                   "RowLayout": {"vertical": true}, "ContentSizeFitter": {"vertical": true}}, "children": [)" +
             ButtonJson("InList") + "]}]}]");
  // In screen pixels from the button's centre: the finger moves through all but the last, and lifts at the last.
  // The threshold is 2% of 540 pixels.
  const struct {
    const char* name;
    // The slip ends about 8.5 pixels from the press, under the 10.8 allowed. The slide ends about
    // 36 away, still on a button that reaches 50 pixels from its centre, so distance alone refuses
    // the click.
    std::vector<Vec2> path;
    int clicks;
  } moves[] = {
      {"a slip within the threshold", {{6, 0}, {8, -3}}, 1},
      {"out and back", {{40, 0}, {0, 0}}, 0},
      {"a slide that stays on the button", {{-15, 10}, {-30, 20}}, 0},
      {"lifted past the threshold with no move", {{30, 0}}, 0},
  };
  for (const char* button : {"Alone", "OnPad", "InList"}) {
    CountClicks(button);
    const Vec2 centre = *PointOfControl(button);
    for (const auto& [name, path, expectedClicks] : moves) {
      SCOPED_TRACE(fmt::format("{} on {}", name, button));
      clicks = 0;
      Input::PointerDown(centre);
      RunFrames();
      // A path of one point sends no move at all, so the release itself has to count as the drag.
      for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Input::PointerMove(centre + path[i]);
        RunFrames();
      }
      Input::PointerUp(centre + path.back());
      RunFrames();
      EXPECT_EQ(clicks, expectedClicks);
    }
  }
}

TEST_F(Controls, AButtonBouncesWhileTheGameIsPaused) {
  LoadCanvas("[" + ButtonJson("Play") + "]");
  const Button& button = Named<Button>("Play");
  // At scale zero the bounce can advance only on time that ignores the scale.
  Time::SetScale(0);
  Input::PointerDown(At(0, 0));
  RunSeconds(0.2);
  EXPECT_LT(button.PressScale(), 0.95f);
  Input::PointerUp(At(0, 0));
  EXPECT_TRUE(RunUntil([&] { return button.PressScale() > 1.02f; }, 0.3));
  RunSeconds(0.5);
  EXPECT_EQ(button.PressScale(), 1);
}

TEST_F(Controls, TogglesAndSlidersShowAndReportOnlyRealChanges) {
  LoadCanvas(R"([
    {"name": "Music", "position": [0, 400], "components": {"RectTransform": {}, "Image": {}, "Toggle": {"whenOn": "On"}},
     "children": [{"name": "On"}]},
    {"name": "Level", "components": {"RectTransform": {"size": [400, 60]}, "Image": {},
      "Slider": {"maxValue": 4, "wholeNumbers": true, "fill": "Fill", "handle": "Knob"}}, "children": [
      {"name": "Fill", "components": {"RectTransform": {"anchor": "stretch"}}}, {"name": "Knob", "components": {"RectTransform": {}}}]},
    {"name": "Health", "position": [0, -400], "components": {"RectTransform": {}, "Image": {}, "Slider": {}}}])");
  std::vector<float> heard;
  Named<Toggle>("Music").onValueChanged.Add(nullptr, [&](bool on) { heard.push_back(on ? 100 : -100); });
  Named<Slider>("Level").onValueChanged.Add(nullptr, [&](float value) { heard.push_back(value); });
  EXPECT_THAT(ControlNames(), ElementsAre("Music", "Level"));
  EXPECT_FALSE(Named("On").IsActive());
  EXPECT_THAT(Box("Fill"), ElementsAre(-200, -30, 0, 60));

  Tap(At(0, 400));
  Named<Toggle>("Music").SetIsOn(true);
  EXPECT_TRUE(Named("On").IsActive());
  // The bar runs from -200 to 200, so -90 is 110 / 400 of the way, or 1.1 out of 4. Whole numbers
  // make that 1, a fill of 100.
  Tap(At(-90, 0));
  EXPECT_THAT(Box("Fill"), ElementsAre(-200, -30, 100, 60));
  // The press gives 1 again and reports nothing. Past the bar's end the value stops at 4, with the
  // knob centred on 200.
  Drag(At(-100, 0), At(500, 300));
  EXPECT_THAT(Box("Knob"), ElementsAre(150, -50, 100, 100));
  // Lowering the maximum pulls the value from 4 to 2 and reports it; NAN becomes 0.
  Named<Slider>("Level").SetMaxValue(2);
  Named<Slider>("Level").SetValue(NAN);
  EXPECT_THAT(heard, ElementsAre(100, 1, 4, 2, 0));
}

TEST_F(Controls, ADragScrollsAListInsteadOfClickingAndTheListClips) {
  LoadCanvas(
      R"([{"name": "List", "components": {"RectTransform": {"size": [300, 400]}, "ScrollView": {"content": "Rows"}}, "children": [
    {"name": "Rows", "components": {"RectTransform": {"anchor": "top-stretch", "pivot": "top"}, "RowLayout": {"vertical": true, "spacing": 20},
                                    "ContentSizeFitter": {"vertical": true}}, "children": [)" +
      ButtonJson("A") + "," + ButtonJson("B") + "," + ButtonJson("C") + "," + ButtonJson("D") + "]}]}]");
  CountClicks("B");
  CountClicks("C");
  // The list shows 200 to -200. B spans -20 to -220, so it is cut but still pressable, while C
  // starts at -240, hidden yet under the next tap.
  EXPECT_THAT(ControlNames(), ElementsAre("List", "A", "B"));
  Tap(At(0, -300));
  Drag(At(0, -100), At(0, 100), 6);
  EXPECT_EQ(clicks, 0);

  RunSeconds(3);
  // Four rows of 200 and three gaps of 20 make 860, which leaves 460 to scroll. The drag covers
  // 200, and the list glides on until the bottoms meet at -200. C then spans 220 to 20, under the
  // tap at 100.
  EXPECT_THAT(Box("Rows"), ElementsAre(-150, -200, 300, 860));
  EXPECT_THAT(ControlNames(), ElementsAre("List", "C", "D"));
  Tap(At(0, 100));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ADropdownOpensOverItsCanvasAndStaysOnTheScreen) {
  LoadCanvas(
      R"([{"name": "View", "position": [0, -850], "components": {"RectTransform": {"size": [400, 100]}, "Image": {},
    "Dropdown": {"options": ["Near", "Far", "Top"], "caption": "Caption"}}, "children": [{"name": "Caption", "components": {"Text": {}}}]},)" +
      ButtonJson("Play") + "]");
  std::vector<int> heard;
  Named<Dropdown>("View").onValueChanged.Add(nullptr, [&](int index) { heard.push_back(index); });
  CountClicks("Play");
  Tap(At(0, -850));
  // View ends only 60 units above the screen's bottom edge, yet every option can be pressed.
  // Neither View nor Play can be while the list is open.
  EXPECT_THAT(ControlNames(), ElementsAre("ViewList", "Near", "Far", "Top"));
  // This lands on Play but only closes the list, so the next tap on View opens it again.
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 0);

  Tap(At(0, -850));
  Tap(PressableControls().back().point);
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_THAT(ReadableTexts(), ElementsAre("Top"));
}

TEST_F(Controls, AnEventTriggerHearsAWholeDragAndOutlivesAThrowingListener) {
  LoadCanvas(R"([{"name": "Pad", "components": {"Image": {}, "EventTrigger": {}}}])");
  EventTrigger& pad = Named<EventTrigger>("Pad");
  std::string heard;
  pad.onPointerDown.Add(nullptr, [] { throw std::runtime_error("broken"); });
  pad.onBeginDrag.Add(nullptr, [&] { heard += "begin "; });
  pad.onDrag.Add(nullptr, [&] { heard += "drag "; });
  pad.onPointerUp.Add(nullptr, [&] { heard += "up "; });
  pad.onEndDrag.Add(nullptr, [&] { heard += "end"; });
  // Each step is 50 pixels, so the first already passes the threshold and brings both begin and
  // drag. The last move and the release share a frame, in which up comes before end.
  Drag(At(0, 0), At(200, 0), 2);
  EXPECT_EQ(heard, "begin drag drag up end");
  expectedEscapes = 1;
}

TEST_F(Controls, InspectionNamesNamesakesApartAndFindsTheUncoveredPart) {
  LoadCanvas(
      R"([{"name": "Skins", "children": [{"name": "Bar", "children": [)" + ButtonJson("Back", "[0, 600]") + R"(]}]},
    {"name": "Guns", "children": [{"name": "Bar", "children": [)" +
      ButtonJson("Back", "[0, 300]") + "]}]}," + ButtonJson("Tile", "[0, -300]") + "," +
      ButtonJson("Tile", "[0, -600]") + "," + ButtonJson("Play") +
      R"(, {"name": "Cover", "position": [-40, 0], "components": {"RectTransform": {"size": 220}, "Image": {}}}])");
  // Both Backs have a parent named Bar, so the label uses the ancestor that differs. The Tiles are
  // siblings, so the second gets a number.
  EXPECT_THAT(ControlNames(), ElementsAre("Skins/Back", "Guns/Back", "Tile", "Tile#2", "Play"));
  CountClicks("Play");
  // Cover spans -150 to 70 and leaves only Play's strip from 70 to 100, so the reported point
  // can't be the centre.
  Tap(PressableControls().back().point);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, InspectionReadsOnlyWhatCanBeSeen) {
  LoadCanvas(R"([
    {"name": "Shown", "components": {"Text": {"text": "<size=16>+</size>50"}}},
    {"name": "Blank", "components": {"Text": {"text": " "}}},
    {"name": "Clear", "components": {"Text": {"text": "clear", "color": "#ffffff00"}}},
    {"name": "Away", "position": [0, 1100], "components": {"RectTransform": {}, "Text": {"text": "away"}}},
    {"name": "Mask", "components": {"RectTransform": {}, "RectMask": {}}, "children": [
      {"name": "Cut", "position": [200, 0], "components": {"Text": {"text": "cut"}}}]},
    {"name": "Veil", "components": {"Image": {"color": "#00000080"}}}])");
  // The others are blank, fully clear, above the edge at 960, or outside a mask that ends at 50.
  // The half-clear veil hides nothing until it turns opaque.
  EXPECT_THAT(ReadableTexts(), ElementsAre("+50"));
  UiTween::Fade(Named<Image>("Veil"), 1, 0.1f);
  RunSeconds(0.2);
  EXPECT_THAT(ReadableTexts(), IsEmpty());
}
