#include <set>

#include <fmt/ranges.h>

#include "data/localized_manager.h"
#include "engine/platform/application.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/surfaces.h"
#include "engine/ui/text.h"
#include "journeys/menus_journey.h"
#include "quillkit/game_state_manager.h"
#include "ui/popups/popup_rating.h"
#include "ui/popups/popup_reward.h"

using namespace engine;

namespace {

// Its words are the longest of the twelve, letter for letter.
constexpr const char* kLongestLanguage = "fr-FR";
// The designed screen, a tall phone and a wide tablet.
constexpr std::pair<int, int> kSizes[] = {{360, 640}, {720, 1560}, {1200, 1600}};
// A title is at least as large as a ribbon's.
constexpr float kTitleSize = 68;
constexpr float kFaint = 0.02f;
// How far a button's label, outline and all, keeps from its icon, in canvas units.
constexpr float kIconClearance = 10;
// A pixel fainter than this is not seen.
constexpr std::uint8_t kClearAlpha = 64;

// Where the content means one to lie on the other: upper, lower.
const std::set<std::pair<std::string, std::string>> kMeant = {
    // The badge that says the case is full sits on its corner.
    {"Full/Label", "Stand/Case"},
    // The debug tools, once opened, float over every screen, and the centre announcement passes under them.
    {"DebugTools/OpenDebug", "Announcement/Title"},
    {"DebugTools/OpenDebug", "Table/Ribbon"},
};

std::string NameOf(const SceneObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  return parent ? parent->Name() + "/" + object.name : object.name;
}

bool IsWithin(const SceneObject& inner, const SceneObject& outer) {
  for (const Transform* at = &inner.GetTransform(); at; at = at->Parent()) {
    if (&at->Object() == &outer) return true;
  }
  return false;
}

const Pressable* PressableOf(const SceneObject& object) {
  const Ref<Pressable> pressable = object.GetComponent<Pressable>();
  return pressable && pressable->IsEnabled() ? pressable.Get() : nullptr;
}

// The innermost button that holds it, or null.
const SceneObject* ButtonOf(const SceneObject& object) {
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
    if (PressableOf(at->Object())) return &at->Object();
  }
  return nullptr;
}

enum class Kind { Button, Title, Ribbon };

struct Piece {
  Kind kind;
  const SceneObject* object;
  Rect bounds;
};

std::optional<Kind> KindOf(const Surface& surface) {
  const float shown = surface.alpha * surface.graphic->color.a;
  if (PressableOf(*surface.object)) return Kind::Button;
  if (shown <= kFaint) return std::nullopt;
  if (const auto* text = dynamic_cast<const Text*>(surface.graphic)) {
    const bool isTitle = text->fontSize >= kTitleSize && !text->PlainText().empty();
    return isTitle && !ButtonOf(*surface.object) ? std::optional(Kind::Title) : std::nullopt;
  }
  const auto* image = dynamic_cast<const Image*>(surface.graphic);
  if (image && image->picture && Contains(image->picture->Name(), "ribbon")) return Kind::Ribbon;
  return std::nullopt;
}

// Whether it hides all that was drawn before it, as a popup's dimmer does.
bool CoversTheScreen(const Surface& surface, const Rect& view) {
  const auto* image = dynamic_cast<const Image*>(surface.graphic);
  if (!image || surface.alpha * image->color.a < 0.5f) return false;
  const Vec2 covered = Intersection(surface.Bounds(), view).size / view.size;
  return covered.x * covered.y > 0.98f;
}

// A window that hides what lies under it.
bool IsOpaquePanel(const Surface& surface) {
  const auto* image = dynamic_cast<const Image*>(surface.graphic);
  return image && image->picture && Contains(image->picture->Name(), "panel") &&
         surface.alpha * image->color.a >= 1 - kFaint;
}

// The box around what it shows: its quads, each cut to the pixels of its picture that are not clear.
std::optional<Rect> InkOf(const Surface& surface, float pixelsPerUnit) {
  UiMesh mesh;
  surface.graphic->Build(surface.rect, pixelsPerUnit, mesh);
  Vec2 min(HUGE_VALF), max(-HUGE_VALF);
  for (const UiQuad& quad : mesh) {
    const UiVertex &from = quad.corners[0], &to = quad.corners[2];
    if (from.uv.x == to.uv.x || from.uv.y == to.uv.y) continue;
    Vec2 least = glm::min(from.uv, to.uv), most = glm::max(from.uv, to.uv);
    if (quad.picture) {
      const Bitmap& pixels = quad.picture->Pixels();
      glm::ivec2 low(pixels.width, pixels.height), high(-1);
      for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
          if (pixels.At(x, y).a <= kClearAlpha) continue;
          low = glm::min(low, {x, y});
          high = glm::max(high, {x, y});
        }
      }
      if (high.x < 0) continue;
      // Rows run from the top, and the picture's fractions from the bottom.
      const Vec2 size(pixels.width, pixels.height);
      least = glm::max(least, Vec2(low.x, pixels.height - 1 - high.y) / size);
      most = glm::min(most, Vec2(high.x + 1, pixels.height - low.y) / size);
      if (least.x >= most.x || least.y >= most.y) continue;
    }
    const auto toWorld = [&](Vec2 uv) {
      const Vec2 share = (uv - from.uv) / (to.uv - from.uv);
      return Vec2(surface.toWorld * Vec4(from.position + (to.position - from.position) * share, 0, 1));
    };
    for (const Vec2 corner : {toWorld(least), toWorld(most)}) {
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
  }
  if (max.x < min.x) return std::nullopt;
  const Rect box{min, max - min};
  return surface.clip ? Intersection(box, *surface.clip) : box;
}

bool IsMostlyWithin(const Rect& inner, const Rect& outer) {
  const Vec2 shared = Intersection(inner, outer).size;
  return shared.x * shared.y >= 0.9f * inner.size.x * inner.size.y;
}

// Every screen and popup that a player can reach, walked through in the language with the longest words and looked at
// in each.
class Overlaps : public MenusJourney {
 protected:
  // Notes what lies where it should not on the screen as it is now, in each language.
  void Look(const std::string& where) {
    Wait(1);
    for (const LocalizationCode& language : LocalizedManager::languages) {
      LocalizedManager::SetLocalized(language.code);
      Wait(Application::kSimulatedFrame);
      NoteOverlaps(where + " in " + language.code);
      NoteLabelsOnIcons(where + " in " + language.code);
    }
    LocalizedManager::SetLocalized(kLongestLanguage);
    Wait(Application::kSimulatedFrame);
  }

  // Each button that lies over another button, a title or a ribbon, or under one.
  void NoteOverlaps(const std::string& where) {
    const SurfaceStack stack;
    std::vector<Piece> pieces;
    for (const auto& [canvas, surfaces] : stack.Sheets()) {
      const Rect view = canvas->View();
      for (const Surface& surface : surfaces) {
        if (!surface.graphic || !surface.IsWithin(view)) continue;
        if (CoversTheScreen(surface, view)) pieces.clear();
        if (IsOpaquePanel(surface)) {
          std::erase_if(pieces, [&](const Piece& piece) { return IsMostlyWithin(piece.bounds, surface.Bounds()); });
        }
        const bool isSeenBefore =
            std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.object == surface.object; });
        const std::optional<Kind> kind = KindOf(surface);
        if (kind && !isSeenBefore) pieces.push_back({*kind, surface.object, surface.Bounds()});
      }
    }
    // Edges that touch, or nearly, are not an overlap.
    const float slack = stack.Sheets().empty() ? 0 : 0.004f * stack.Sheets().front().canvas->View().size.y;
    for (std::size_t upper = 0; upper < pieces.size(); ++upper) {
      for (std::size_t lower = 0; lower < upper; ++lower) {
        const Piece &top = pieces[upper], &bottom = pieces[lower];
        if (top.kind != Kind::Button && bottom.kind != Kind::Button) continue;
        if (IsWithin(*top.object, *bottom.object) || IsWithin(*bottom.object, *top.object)) continue;
        const Vec2 overlap = Intersection(top.bounds, bottom.bounds).size;
        if (overlap.x <= slack || overlap.y <= slack) continue;
        const std::pair names(NameOf(*top.object), NameOf(*bottom.object));
        if (kMeant.contains(names)) continue;
        found.insert(
            fmt::format("{} at {}x{}: {} over {}", where, options.width, options.height, names.first, names.second));
      }
    }
  }

  // Each text in a button that comes nearer than `kIconClearance` to a picture beside it, one of the same parent.
  void NoteLabelsOnIcons(const std::string& where) {
    const SurfaceStack stack;
    for (const auto& [canvas, surfaces] : stack.Sheets()) {
      const float pixelsPerUnit = canvas->ScaleFactor();
      const float clearance = kIconClearance * canvas->View().size.y / canvas->Size().y;
      struct Drawn {
        const SceneObject* object;
        bool isText;
        Rect ink;
      };
      std::vector<Drawn> drawn;
      for (const Surface& surface : surfaces) {
        const SceneObject* button = ButtonOf(*surface.object);
        if (!surface.graphic || !button || button == surface.object) continue;
        if (surface.alpha * surface.graphic->color.a <= kFaint) continue;
        const auto* text = dynamic_cast<const Text*>(surface.graphic);
        const auto* image = dynamic_cast<const Image*>(surface.graphic);
        if ((!text || text->PlainText().empty()) && (!image || !image->picture)) continue;
        const std::optional<Rect> ink = InkOf(surface, pixelsPerUnit);
        if (ink) drawn.push_back({surface.object, text != nullptr, *ink});
      }
      for (const Drawn& label : drawn) {
        for (const Drawn& icon : drawn) {
          if (!label.isText || icon.isText) continue;
          if (icon.object->GetTransform().Parent() != label.object->GetTransform().Parent()) continue;
          const Rect near{icon.ink.position - clearance, icon.ink.size + 2 * clearance};
          const Vec2 shared = Intersection(label.ink, near).size;
          if (shared.x <= 0 || shared.y <= 0) continue;
          found.insert(fmt::format("{} at {}x{}: {} near {}", where, options.width, options.height,
                                   NameOf(*label.object), NameOf(*icon.object)));
        }
      }
    }
  }

  void VisitMenus() {
    Launch();
    Wait(0.5);
    Look("splash");
    Until("LoadGame");
    Look("loading");
    AwaitControl("PlayButton");
    Look("main screen");

    Tap("SettingsButton");
    Look("settings");
    for (int tap = 0; tap < 6; ++tap) Tap("Version");
    Tap("OpenDebug");
    Look("debug panel");
    Tap("CloseDebug");
    Close("Close");

    for (const char* shop : {"SkinShopButton", "WeaponShopButton"}) {
      Tap(shop);
      Look(shop);
      Close("ShopBack");
    }
    Tap("IncomeButton");
    Look("income");
    Close("Close");
    PopupReward::Show({}, {}, "gift", "", false);
    Look("gift");
    Close("TakeGift");
  }

  void VisitBattle() {
    Tap("PlayButton");
    AwaitControl("StartButton");
    Look("ready");
    Await("the battle", [&] { return State() == "Play" || State() == "WaveInit"; });
    if (State() == "Play") GameStateManager::InitWave();
    AwaitControl("SkipButton");
    Look("card pick");
    Tap("SkipButton");
    Until("Play");
    Look("play");
    Tap("PauseButton");
    Look("pause");
    Tap("QuitButton");
    Look("quit?");
    Tap("ConfirmButton");
    Tap("ResumeButton");

    // The rating prompt comes at this win.
    DataManager::GameConfig().promtRateAtWin = 1;
    PopupRating::SetIsAutoPromtRate(false);
    PopupRating::SetLastTimePromtRate(DateTime(1999, 1, 1));
    Do("key =");
    Until("Complete");
    Wait(3);
    Look("win");
    Tap("Watch");
    Look("advert");
    Tap("AdCloseButton");
    // A button that is alone of its name goes by that name.
    Await("the coin card", [&] { return CanPress("CoinCard/Claim") || CanPress("Claim"); });
    Tap(CanPress("CoinCard/Claim") ? "CoinCard/Claim" : "Claim");
    Look("win, claimed");
    Tap("NextButton");
    AwaitControl("RateLater");
    Look("rating");
    Close("RateLater");

    Tap("PlayButton");
    Await("the battle", [&] {
      if (CanPress("SkipButton")) Do("tap SkipButton");
      return State() == "Play";
    });
    GameStateManager::WaitGameOver();
    Until("GameOver");
    Wait(3);
    Look("loss");
  }

  // Taps the way out and waits for the main screen.
  void Close(const std::string& button) {
    Tap(button);
    AwaitControl("PlayButton");
  }

  std::set<std::string> found;
};

TEST_F(Overlaps, NoButtonLiesOverAnotherButtonATitleOrARibbon) {
  for (const auto& [width, height] : kSizes) {
    options.width = width;
    options.height = height;
    OpenMainScreen();
    LocalizedManager::SetLocalized(kLongestLanguage);
    VisitMenus();
    VisitBattle();
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(found, "\n")), "");
}

}  // namespace
