/*
 * Checks where rectangles end up after anchors, layout groups and size fitters have done their
 * work. Tests describe a tree in JSON, run a frame so that it settles, and compare Box, which
 * measures from the canvas centre. Changes to the window or to active objects need another frame
 * before they show.
 */
#include <gmock/gmock.h>

#include "engine/content/content_node.h"
#include "engine/render/display.h"
#include "interface_test.h"

using namespace engine;
using testing::ElementsAre;

using InterfaceLayout = InterfaceTest;

TEST_F(InterfaceLayout, RectanglesFollowTheirAnchorsWhenTheWindowChanges) {
  LoadCanvas(R"([
    {"name": "Corner", "position": [-20, -30],
     "components": {"RectTransform": {"anchor": "top-right", "pivot": "top-right", "size": [200, 100]}}},
    {"name": "Bar", "components": {"RectTransform": {"anchor": "bottom-stretch", "pivot": "bottom", "margin": [10, 0, 30, 40]}},
     "children": [{"name": "Plain", "children": [{"name": "Half", "components": {"RectTransform": {"anchor": [0.5, 0, 1, 1]}}}]}]}])");
  // The canvas reaches 540 and 960, so the right edge is 540 - 20 = 520 and the top 960 - 30 =
  // 930.
  EXPECT_THAT(Box("Corner"), ElementsAre(320, 830, 200, 100));
  EXPECT_THAT(Box("Bar"), ElementsAre(-530, -920, 1040, 100));
  // Plain has no RectTransform and takes Bar's rectangle, so Half starts in its middle: -530 + 520
  // = -10.
  EXPECT_THAT(Box("Half"), ElementsAre(-10, -920, 520, 100));
  EXPECT_NEAR(Named("Corner").GetTransform().Position().y, 50 + 930 / 96.0f, 1e-3);

  Display::SetSize(400, 1000);
  RunFrames();
  // A narrow window keeps the width of 1080 and grows the height to 2700, so the top is 1350 - 30
  // = 1320. A wide one keeps the height of 1920 and grows the width to 3840.
  EXPECT_THAT(Box("Corner"), ElementsAre(320, 1220, 200, 100));
  Display::SetSize(1000, 500);
  RunFrames();
  EXPECT_THAT(Box("Bar"), ElementsAre(-1910, -920, 3800, 100));
}

TEST_F(InterfaceLayout, BadPresetsAreContentErrors) {
  // "stretch" is accepted for an anchor but not for a pivot, which has to be a point.
  for (const std::string field : {R"("anchor": "upper")", R"("pivot": "stretch")", R"("margin": [1, 2, 3])"}) {
    EXPECT_THROW(LoadObjects(R"([{"name": "A", "components": {"RectTransform": {)" + field + "}}}]"), ContentError);
  }
}

TEST_F(InterfaceLayout, NestedGroupsSettleInOneFrameAndSkipHiddenChildren) {
  LoadCanvas(R"([
    {"name": "Column", "components": {"RectTransform": {"pivot": "top"}, "RowLayout": {"vertical": true, "spacing": 10, "padding": 20, "align": "left"},
                                      "ContentSizeFitter": {"horizontal": true, "vertical": true}}, "children": [
      {"name": "Head", "components": {"RectTransform": {"size": [100, 50], "anchor": "bottom-right"}}},
      {"name": "Grid", "components": {"RectTransform": {"size": [210, 0]}, "GridLayout": {"cell": 100, "spacing": 10},
                                      "ContentSizeFitter": {"vertical": true}}, "children": [
        {"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "components": {"RectTransform": {}}},
        {"name": "C", "components": {"RectTransform": {"pivot": "top-left"}}}]}]}])");
  // The grid needs two rows, 210 high, so the column is 20 + 50 + 10 + 210 + 20 = 310. The groups
  // place Head and C regardless of their own anchor or pivot.
  EXPECT_THAT(Box("Column"), ElementsAre(-125, -310, 250, 310));
  EXPECT_THAT(Box("Head"), ElementsAre(-105, -70, 100, 50));
  EXPECT_THAT(Box("B"), ElementsAre(5, -180, 100, 100));
  EXPECT_THAT(Box("C"), ElementsAre(-105, -290, 100, 100));

  Named("A").SetActive(false);
  RunFrames();
  // With A hidden, B and C share one row of 100, which takes 110 off the column.
  EXPECT_THAT(Box("Column"), ElementsAre(-125, -200, 250, 200));
  EXPECT_THAT(Box("C"), ElementsAre(5, -180, 100, 100));
}
