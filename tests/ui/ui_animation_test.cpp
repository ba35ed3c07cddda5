/*
 * Checks the panel animations: status changes, callback order, popups, slides, nested panels, and
 * the helpers that count, scale, move and fade. Panels are built from small pieces of JSON, and a
 * test puts in just the fields it is about. Callbacks made by Note() add words to one shared
 * string, so its final text shows which of them ran, how often and in what order.
 */
#include "ui/ui_animation.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas_test.h"
#include "ui/ui_manager.h"

using namespace engine;
using enum UIAnimStatus;

namespace {

class Panels : public CanvasTest {
 protected:
  // `fields` and `children` are pasted in as raw JSON, so the caller supplies the commas between
  // several entries.
  static std::string Panel(const std::string& name, const std::string& fields = "", const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": {"RectTransform": {"size": [200, 100]}, "UIAnimation": {)" +
           fields + R"(}}, "children": [)" + children + "]}";
  }
  UIAnimation& Anim(const std::string& name) { return Named<UIAnimation>(name); }
  Action Note(const std::string& what) {
    return [this, what] { notes += what + " "; };
  }

  std::string notes;
};

TEST_F(Panels, FadeInRealTimeAndCallBackInOrder) {
  LoadOnCanvas(Panel("A"));
  UIAnimation& panel = Anim("A");
  EXPECT_FALSE(Named("A").IsActive());
  panel.OnShowStarted.Add(&panel, Note("startEvent"));
  panel.OnShowCompleted.Add(&panel, Note("shownEvent"));
  panel.OnHideCompleted.Add(&panel, Note("hiddenEvent"));
  // Game time stands still for the whole test, so a fade tied to it would never move.
  Time::SetScale(0);

  // The panel is already hidden, so this does nothing and its callback is dropped.
  panel.Hide(Note("never"));
  panel.Show(Note("start"), Note("shown"), Note("once"), false);
  RunSeconds(0.2);
  EXPECT_EQ(panel.Status(), IsAnimationShow);
  EXPECT_GT(Named<CanvasGroup>("A").alpha, 0.5f);
  // Called while the panel is still fading in. The callbacks for being shown must still come
  // before those for being hidden.
  panel.Hide(Note("hidden"));
  RunSeconds(0.15);
  EXPECT_EQ(panel.Status(), IsAnimationHide);
  RunSeconds(0.15);

  // At each stage the callback passed to the call comes before the event's listeners. The third
  // one given to Show() waits for the hiding and comes last.
  EXPECT_EQ(notes, "start startEvent shown shownEvent hidden hiddenEvent once ");
  EXPECT_EQ(panel.Status(), IsHide);
  EXPECT_FALSE(Named("A").IsActive());
}

TEST_F(Panels, OnlyOnePopupAnimatesInAtATime) {
  const std::string popup = R"("navigation": "Popup")";
  LoadOnCanvas(Panel("A", popup) + "," + Panel("B", popup) + "," + Panel("Screen", R"("navigation": "Screen")"));
  // All three are asked for in the same frame. "A" takes the popup's place, so "B" is refused and
  // stays hidden, while "Screen" is no popup and is shown alongside.
  for (const char* name : {"A", "B", "Screen"}) Anim(name).Show();
  RunSeconds(0.5);
  EXPECT_EQ(Anim("A").Status(), IsShow);
  EXPECT_EQ(Anim("B").Status(), IsHide);
  EXPECT_EQ(Anim("Screen").Status(), IsShow);
  EXPECT_EQ(UIManager::CurPopup.Get(), &Anim("A"));

  UIManager::ResetAllUIAnimaion();
  RunSeconds(0.5);
  EXPECT_EQ(Anim("A").Status(), IsHide);
  EXPECT_EQ(Anim("Screen").Status(), IsHide);
  EXPECT_EQ(UIManager::listPopup.size(), 1u);
}

TEST_F(Panels, SlideBetweenTheScreensEdges) {
  LoadOnCanvas(Panel("A", R"("animationIn": "SlideIn", "startPos": "TopScreenEdge", "hideAtEnd": false,
                             "animationOut": "SlideOut", "endPos": "LeftScreenEdge")"));
  const auto place = [&] { return Named<RectTransform>("A").AnchoredPosition(); };
  Anim("A").Show();
  // The start position applies at once, before any frame runs, so the panel does not flash at its
  // resting place.
  EXPECT_EQ(place(), Vec2(0, 1010));
  RunSeconds(0.3);
  EXPECT_EQ(place(), Vec2(0, 0));
  Anim("A").Hide();
  RunSeconds(0.3);
  EXPECT_EQ(place(), Vec2(-640, 0));
  EXPECT_TRUE(Named("A").IsActive());
  // With playback the panel starts from where the hiding left it, not from the top edge where an
  // ordinary show begins.
  Anim("A").Show(/*playback=*/true);
  EXPECT_EQ(place(), Vec2(-640, 0));
}

TEST_F(Panels, AParentIsShownWhenItsLastListedChildIs) {
  // The children's objects stay active from the start, so their status alone tells whether they
  // are shown.
  const std::string nested = R"("hideAtStart": false, )";
  LoadOnCanvas(Panel("Parent", "",
                     Panel("Slow", nested + R"("timeAnimationIn": 2)") + "," +
                         Panel("Last", nested + R"("timeAnimationIn": 0.5)") + "," +
                         Panel("Apart", nested + R"("dontPlayWithParent": true)")));
  Anim("Parent").Show();
  // "Last" takes 0.5 seconds, and the parent settles between 0.7 and 0.9, long before the 2
  // seconds of "Slow", which is listed earlier. "Apart" stands at the very end of the list but has
  // opted out, so it neither holds up the parent nor is shown.
  RunSeconds(0.7);
  EXPECT_EQ(Anim("Parent").Status(), IsAnimationShow);
  RunSeconds(0.2);
  EXPECT_EQ(Anim("Parent").Status(), IsShow);
  EXPECT_EQ(Anim("Slow").Status(), IsHide);
  EXPECT_EQ(Anim("Apart").Status(), IsHide);

  Anim("Parent").Hide();
  RunSeconds(0.3);
  EXPECT_EQ(Anim("Last").Status(), IsHide);
}

TEST_F(Panels, NoAnimationWarnsAndSettles) {
  LoadOnCanvas(Panel("A", R"("animationIn": "None", "animationOut": "None")"));
  // Without an animation the status and the callback are settled inside the call, with no frame
  // run. Each direction logs its own warning, hence two.
  Anim("A").Show({}, Note("shown"), false);
  EXPECT_EQ(Anim("A").Status(), IsShow);
  EXPECT_TRUE(Named("A").IsActive());
  Anim("A").Hide(Note("hidden"));
  EXPECT_EQ(Anim("A").Status(), IsHide);
  EXPECT_FALSE(Named("A").IsActive());
  EXPECT_EQ(notes, "shown hidden ");
  EXPECT_EQ(Logged("[UIAnimaion] None not implemented!"), 2);
}

TEST_F(Panels, ABrokenOrDestroyedPanelHarmsNothing) {
  LoadOnCanvas(Panel("A") + R"(, {"name": "NoRectangle", "components": {"UIAnimation": {}}})");
  // Without a rectangle there is nothing to slide: the call is logged and the panel stays hidden.
  Anim("NoRectangle").Show();
  EXPECT_EQ(Anim("NoRectangle").Status(), IsHide);
  EXPECT_EQ(Logged("[UIAnimaion] SlideIn: False  NoRectangle | "), 1);

  Anim("A").Show();
  Anim("A").Hide(Note("never"));
  // Destroyed with both calls still under way. The callback must not run later for an object that
  // is gone.
  Named("A").Destroy();
  RunSeconds(1);
  EXPECT_EQ(notes, "");
}

TEST_F(Panels, ACountTakesLongerTheHigherItGoes) {
  const Ref<Text> label = Make<Text>();
  for (const auto& [end, seconds] : {std::pair{10, 0.25}, {50, 0.5}, {1000, 1.5}}) {
    bool isDone = false;
    const double start = Time::Now();
    UIAnimation::DoNumber(label, 0, end, "x{0}", [&] { isDone = true; });
    // The call itself writes the bare start value; the "x{0}" pattern is seen by the time the
    // count ends.
    EXPECT_EQ(label->GetText(), "0");
    ASSERT_TRUE(RunUntil([&] { return isDone; }, 2));
    EXPECT_NEAR(Time::Now() - start, seconds, 0.02);
    EXPECT_EQ(label->GetText(), "x" + std::to_string(end));
  }
}

TEST_F(Panels, FlourishesGoThereAndComeBack) {
  Image& image = Make<Image>();
  Transform& scaled = image.GetTransform();
  Transform& moved = SceneObject::Create("Moved").GetTransform();
  UIAnimation::DoScale(scaled, 2, 1, 0.35f, true);
  UIAnimation::DoMoveZ(moved, 1, 5, 1, 0, true, Note("moved"));
  UIAnimation::DoAlpha(image, 0.2f, 1, 1, 0, true, Note("faded"));
  // At 0.7 seconds each value is at its far end, and at 1.4 it is back where it began. The
  // callbacks run once for the whole trip, not once for each way.
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(scaled.localScale.x, 2);
  EXPECT_FLOAT_EQ(moved.localPosition.z, 5);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(scaled.localScale.x, 1);
  EXPECT_FLOAT_EQ(moved.localPosition.z, 1);
  EXPECT_FLOAT_EQ(image.color.a, 0.2f);
  EXPECT_EQ(notes, "moved faded ");

  // A missing transform is logged and otherwise ignored.
  UIAnimation::DoScale(nullptr, 2, 1, 0, true);
  EXPECT_EQ(Logged("[UIAnimation] DoScale: "), 1);
}

}  // namespace
