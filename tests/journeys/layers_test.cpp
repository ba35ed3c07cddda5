/*
 * Checks which overlay is painted over which, and that the notice bar leaves popups and logos
 * uncovered. The first is read from the draw order of canvases. The second compares rectangles,
 * all brought into the space of the interface canvas, at several screen sizes.
 */
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "journeys/menus_journey.h"

using namespace engine;

namespace {

class Layers : public MenusJourney {
 protected:
  // Where the object is painted among the overlays: in the turn of the canvas that holds it.
  std::pair<int, int> TurnOf(const std::string& name) {
    // The order is a pair: the first numbers decide, and the second ones break a tie.
    return Named(name).GetComponentInParent<Canvas>()->DrawOrder();
  }

  SceneObject& Find(const std::string& path) {
    // Splits at the first slash into a named object and a path below it. The path must hold a
    // slash: without one, the object would be searched for a child of its own name.
    const auto slash = path.find('/');
    return *Named(path.substr(0, slash)).FindChild(path.substr(slash + 1));
  }

  // The object's own rectangle in the interface canvas's units, and around what is drawn of it and its children.
  Rect OwnBounds(const SceneObject& object) {
    Bounds bounds;
    bounds.Add(object.GetTransform(), Named("Canvas").GetTransform());
    return bounds.ToRect();
  }
  // Unlike OwnBounds, this leaves out inactive objects and those without a graphic.
  Rect DrawnBounds(const SceneObject& object) {
    Bounds bounds;
    AddDrawn(object, bounds);
    return bounds.ToRect();
  }

 private:
  // Starts inside out, so the first corner sets both ends. If nothing is added it stays that way,
  // and Overlap then finds it touching nothing.
  struct Bounds {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void Add(const Transform& transform, const Transform& canvas) {
      const Rect rect = RectTransform::Of(transform);
      // All four corners are needed, since under a rotation any of them can be the outermost.
      for (const Vec2 corner : {rect.position, rect.position + rect.size, rect.position + Vec2(rect.size.x, 0),
                                rect.position + Vec2(0, rect.size.y)}) {
        const Vec2 inCanvas(canvas.InverseTransformPoint(transform.TransformPoint(Vec3(corner, 0))));
        low = glm::min(low, inCanvas);
        high = glm::max(high, inCanvas);
      }
    }
    Rect ToRect() const { return {low, high - low}; }
  };

  void AddDrawn(const SceneObject& object, Bounds& bounds) {
    // An inactive object takes its whole subtree with it, whereas an active one without a graphic
    // still has its children visited.
    if (!object.IsActive()) return;
    if (object.GetComponent<Graphic>()) bounds.Add(object.GetTransform(), Named("Canvas").GetTransform());
    for (const Ref<Transform>& child : object.GetTransform().Children()) AddDrawn(child->Object(), bounds);
  }
};

// The comparisons are strict, so rectangles that share just an edge do not overlap: if one ends at
// 10 and the other begins at 10, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
         a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

TEST_F(Layers, TheFullScreenAdvertLiesOverEverythingAndTheJoystickOverTheBanner) {
  OpenMainScreen();
  AwaitText("Fizzwhistle Soda");

  const auto page = TurnOf("AdPage");
  for (const Overlay* overlay : Roster<Overlay>::All()) {
    // The page's own canvas is left out, as it cannot come before itself.
    if (overlay != Named("AdPage").GetComponentInParent<Canvas>().Get()) {
      EXPECT_LT(overlay->DrawOrder(), page) << overlay->Name();
    }
  }
  // Above, below.
  for (const auto& [upper, lower] : {std::pair("AdPage", "NoticeBar"),
                                     {"AdPage", "FlyingCoins"},
                                     {"Joystick", "AdBanner"},
                                     {"AdBanner", "CoinCounter"},
                                     {"Splash", "Joystick"},
                                     {"LoadingScreen", "Joystick"},
                                     {"NoticeBar", "FlyingCoins"}}) {
    EXPECT_GT(TurnOf(upper), TurnOf(lower)) << upper << " over " << lower;
  }
}

// The notice bar rests below the top of the screen; a popup or a logo must not reach up under it.
TEST_F(Layers, ANoticeLeavesThePopupsAndTheLogosReadableOnAnyScreen) {
  OpenMainScreen();
  for (const auto& [width, height] : {std::pair(360, 640), {1080, 1920}, {1080, 2400}}) {
    Display::SetSize(width, height);
    // Gives the layout time to follow the new size before anything is measured.
    Wait(0.1);
    // Where the bar rests while it shows.
    const Rect notice = OwnBounds(Find("NoticeBar/Place"));
    for (const char* drawn : {"Settings/Window", "IncomePopup/Window", "GiftPopup/Window", "RatingPrompt/Window",
                              "MessageBox/Window", "PauseBackdrop/Window", "Splash/Logo", "LoadingScreen/Logo"}) {
      EXPECT_FALSE(Overlap(notice, DrawnBounds(Find(drawn)))) << drawn << " at " << width << " x " << height;
    }
  }
}

}  // namespace
