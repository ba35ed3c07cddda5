/*
 * Answers come from a surface stack built anew for each query, so they hold only for the moment of
 * the call. A control counts as pressable when a probe point on one of its surfaces leads back to
 * it through the hit test that also routes touches. Names are given last, because each depends on
 * the other controls found.
 */
#include "engine/ui/inspection.h"

#include <map>

#include "engine/core/text.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/surfaces.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.02f;
// Where a surface is tried along each axis, the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.03f, 0.97f};

// Tries up to 49 points, row by row from the middle, over the part of the surface inside the view.
// If that part is 200 wide from x = 100, a row tries 200, 160, 240 and so on.
std::optional<Vec2> PointThatReaches(const Control& control, const Surface& surface, const Canvas& canvas,
                                     const SurfaceStack& stack) {
  if (!surface.IsWithin(canvas.View())) return std::nullopt;
  const Rect shown = Intersection(surface.Bounds(), canvas.View());
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = canvas.WorldToScreen(shown.position + shown.size * Vec2(x, y));
      // The topmost object need not be the surface's own: it is enough that it resolves to the
      // same control.
      if (PressTarget(stack.ObjectAt(point)) == &control) return point;
    }
  }
  return std::nullopt;
}

// The object's name and its ancestors', nearest first.
std::vector<std::string> Lineage(const Control& control) {
  std::vector<std::string> names;
  for (const Transform* at = &control.GetTransform(); at; at = at->Parent()) names.push_back(at->Name());
  return names;
}

// The own name behind those ancestors' names that set it apart from its namesakes.
std::string Qualify(const std::vector<std::string>& lineage, std::vector<std::vector<std::string>> rivals) {
  std::string name = lineage.front();
  // An ancestor's name is added only where it rules a rival out. Back in Panel in SkinShop,
  // against Back in Panel in Home, becomes "SkinShop/Back", without Panel. The control's own
  // lineage is among the rivals and never drops out.
  for (std::size_t level = 0; level < lineage.size(); ++level) {
    const auto differs = [&](const auto& rival) { return level >= rival.size() || rival[level] != lineage[level]; };
    if (std::erase_if(rivals, differs) > 0 && level > 0) name = lineage[level] + "/" + name;
  }
  return name;
}

void GiveNames(std::vector<PressableControl>& controls) {
  std::vector<std::vector<std::string>> lineages;
  for (const PressableControl& entry : controls) lineages.push_back(Lineage(*entry.control));
  std::map<std::string, int> uses;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const std::string name = Qualify(lineages[i], lineages);
    const int use = ++uses[name];
    controls[i].name = use == 1 ? name : name + "#" + std::to_string(use);
  }
}

bool HidesTheScreen(const Surface& surface, const Rect& view) {
  const auto* image = dynamic_cast<const Image*>(surface.graphic);
  if (!image || image->color.a * surface.alpha < 1 - kFaintest) return false;
  if (image->fill != Image::Fill::None || image->preserveAspect) return false;
  const Vec2 covered = Intersection(surface.Bounds(), view).size / view.size;
  // The shares of both axes are multiplied: 0.99 by 0.98 gives about 0.97, which is too little.
  if (covered.x * covered.y < 1 - kFaintest) return false;
  const auto isOpaque = [](Pixel pixel) { return pixel.a >= 250; };
  // An image without a picture counts as opaque. The pixel scan comes last because it is the
  // costliest test.
  return !image->picture || std::ranges::all_of(image->picture->Pixels().pixels, isOpaque);
}

}  // namespace

std::vector<PressableControl> PressableControls() {
  const SurfaceStack stack;
  std::vector<PressableControl> controls;
  for (const auto& [canvas, surfaces] : stack.Sheets()) {
    for (const Surface& surface : surfaces) {
      Control* control = surface.blocksTouches ? PressTarget(surface.object) : nullptr;
      if (!control || !control->CanInteract()) continue;
      // A control may own several surfaces. One without a reachable point adds no entry, so the
      // next still gets its turn.
      if (std::ranges::any_of(controls, [&](const auto& entry) { return entry.control.Get() == control; })) continue;
      if (const auto point = PointThatReaches(*control, surface, *canvas, stack)) {
        controls.push_back({{}, *point, control});
      }
    }
  }
  GiveNames(controls);
  return controls;
}

// The name must match as given now: "Back" may become "SkinShop/Back" once a second Back can be
// pressed.
std::optional<Vec2> PointOfControl(const std::string& name) {
  for (const PressableControl& control : PressableControls()) {
    if (control.name == name) return control.point;
  }
  return std::nullopt;
}

std::vector<std::string> ReadableTexts() {
  const SurfaceStack stack;
  std::vector<std::string> texts;
  for (const auto& [canvas, surfaces] : stack.Sheets()) {
    const Rect view = canvas->View();
    for (const Surface& surface : surfaces) {
      // What was collected so far lies beneath this surface, on lower canvases too.
      if (HidesTheScreen(surface, view)) texts.clear();
      const auto* label = dynamic_cast<const Text*>(surface.graphic);
      if (!label || label->color.a * surface.alpha < kFaintest || !surface.IsWithin(view)) continue;
      if (std::string text = Trim(label->PlainText()); !text.empty()) texts.push_back(std::move(text));
    }
  }
  return texts;
}

}  // namespace engine
