/*
 * Flattens the object tree under a canvas into a list of surfaces, each with its world matrix,
 * clip, opacity and touch flags worked out. The walk takes parents before children and passes its
 * state down by value, so the list runs from back to front and a change made for one branch does
 * not reach its siblings. Painting takes the list of one canvas with the press bounce. Touch
 * lookup takes the lists of all canvases without it and reads them backwards, so the topmost match
 * wins; from the object found, a climb through its ancestors picks the control.
 */
#include "engine/ui/surfaces.h"

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// The first match in component order. A disabled component is passed over, so it does not hide an
// enabled one behind it.
template <class T>
T* Enabled(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

void ApplyGroup(const SceneObject& object, Surface& surface) {
  const CanvasGroup* group = Enabled<CanvasGroup>(object);
  if (!group) return;
  surface.alpha *= Clamp01(group->alpha);
  surface.blocksTouches &= group->blocksTouches;
}

// Walks a canvas once, handing rectangles and matrices down so that no object has to ask its ancestors.
class Collector {
 public:
  Collector(const Canvas& canvas, bool withBounce) : withBounce(withBounce) {
    const Transform& transform = canvas.GetTransform();
    Surface root;
    root.object = &canvas.Object();
    root.rect = RectTransform::Of(transform);
    root.toWorld = transform.LocalToWorld();
    // Starts at the parent because Visit applies the group on the canvas object itself. Counting
    // that one here too would square its alpha, turning 0.5 into 0.25.
    for (const Transform* above = transform.Parent(); above; above = above->Parent()) ApplyGroup(above->Object(), root);
    Visit(root);
  }

  std::vector<Surface> surfaces;

 private:
  void Visit(Surface surface) {
    const SceneObject& object = *surface.object;
    ApplyGroup(object, surface);
    // Drops the whole branch, so what has faded out takes no touches either.
    if (surface.alpha <= 0) return;
    const Control* control = Enabled<Control>(object);
    if (control) ApplyControl(*control, surface);

    const bool scrolls = dynamic_cast<const ScrollView*>(control) != nullptr;
    // Goes in before the graphics and children, with no graphic of its own, so that empty parts of
    // the window take touches while whatever lies on top still comes first in the backward search.
    if (scrolls) surfaces.push_back(surface);
    AddGraphics(surface);
    // Set after the object's own graphics are added, so the mask cuts only its children. Bounds is
    // already cut to the inherited clip, so nested masks can only narrow it.
    if (scrolls || Enabled<RectMask>(object)) surface.clip = surface.Bounds();

    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
      SceneObject& child = transform.Child(i).Object();
      if (child.IsActive() && !Enabled<Canvas>(child)) Visit(Enter(child, surface));
    }
  }

  void ApplyControl(const Control& control, Surface& surface) const {
    surface.isGrey |= !control.interactable && control.TakesTouches();
    const float scale = withBounce ? control.PressScale() : 1;
    // Scales about the centre of the rectangle. With a centre at 50 and a scale of 0.9 the shift
    // is 5, and 50 * 0.9 + 5 is 50 again.
    if (scale != 1) surface.toWorld *= Compose(Vec3(surface.rect.Center() * (1 - scale), 0), kNoRotation, Vec3(scale));
  }

  void AddGraphics(const Surface& surface) {
    for (const auto& component : surface.object->Components()) {
      Graphic* graphic = component->IsEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
      if (!graphic) continue;
      Surface& added = surfaces.emplace_back(surface);
      added.graphic = graphic;
      added.blocksTouches &= graphic->blocksTouches;
    }
  }

  static Surface Enter(SceneObject& child, Surface surface) {
    const Transform& transform = child.GetTransform();
    Vec3 position = transform.localPosition;
    if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) {
      // Needs the parent's rectangle, so it must come before the next line replaces that with the
      // child's own.
      position += Vec3(rect->AnchorPointIn(surface.rect), 0);
      surface.rect = rect->LocalRectIn(surface.rect);
    }
    surface.object = &child;
    surface.toWorld *= Compose(position, transform.localRotation, transform.localScale);
    return surface;
  }

  bool withBounce;
};

template <class Wanted>
Control* NearestControl(const SceneObject* object, Wanted isWanted) {
  for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
    Control* control = Enabled<Control>(at->Object());
    if (control && control->TakesTouches() && isWanted(*control)) return control;
  }
  return nullptr;
}

}  // namespace

Rect Surface::Bounds() const {
  Vec2 min(HUGE_VALF), max(-HUGE_VALF);
  // All four corners count, because under a rotation any of them may be the outermost.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 world(toWorld * Vec4(rect.position + rect.size * corner, 0, 1));
    min = glm::min(min, world);
    max = glm::max(max, world);
  }
  const Rect box{min, max - min};
  return clip ? Intersection(box, *clip) : box;
}

bool Surface::Contains(Vec2 world) const {
  const glm::mat2 plane(toWorld);
  // A matrix flattened to no area, as by a scale of 0 on one axis, has no inverse and can contain
  // no point.
  if (glm::determinant(plane) == 0 || (clip && !clip->Contains(world))) return false;
  return rect.Contains(glm::inverse(plane) * (world - Vec2(toWorld[3])));
}

bool Surface::IsWithin(const Rect& view) const {
  const Vec2 size = Intersection(Bounds(), view).size;
  return size.x > 0 && size.y > 0;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.position, b.position);
  // Spans of 0 to 10 and 20 to 30 would give a size of 10 - 20 = -10, which is raised to 0.
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

std::vector<Surface> SurfacesToPaint(const Canvas& canvas) { return Collector(canvas, true).surfaces; }

SurfaceStack::SurfaceStack() {
  for (const Canvas* canvas : Canvas::All()) sheets.push_back({canvas, Collector(*canvas, false).surfaces});
}

SceneObject* SurfaceStack::ObjectAt(Vec2 screen) const {
  for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
    const Vec2 world = sheet->canvas->ScreenToWorld(screen);
    for (auto surface = sheet->surfaces.rbegin(); surface != sheet->surfaces.rend(); ++surface) {
      if (surface->blocksTouches && surface->Contains(world)) return surface->object;
    }
  }
  return nullptr;
}

// Accepts a control that cannot interact, so a disabled one keeps the press from reaching a
// control further up.
Control* PressTarget(const SceneObject* object) {
  return NearestControl(object, [](const Control&) { return true; });
}

// Passes over controls that do not want drags or cannot interact, so the drag may go to an
// ancestor of the one pressed.
Control* DragTarget(const SceneObject* object) {
  return NearestControl(object, [](const Control& control) { return control.WantsDrags() && control.CanInteract(); });
}

}  // namespace engine
