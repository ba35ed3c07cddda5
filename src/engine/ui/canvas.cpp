/*
 * Ties canvas units, screen pixels and world positions together. The scale comes from the
 * outermost canvas's `designSize`, the view from the camera that sees its layer, and conversions
 * go through that view. `LayOutAll` fits the root canvases before the layout rules run, so that
 * the rules find the new sizes.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The height of the view while no camera sees the canvas.
constexpr float kDefaultViewHeight = 20;

}  // namespace

std::vector<Canvas*> Canvas::All() { return Roster<Canvas>::Sorted(&Canvas::DrawOrder); }

void Canvas::LayOutAll() {
  for (Canvas* canvas : Roster<Canvas>::All()) canvas->FitToScreen();
  LayoutRule::ApplyAll();
}

const Canvas& Canvas::Root() const {
  const Transform* parent = GetTransform().Parent();
  // Starts at the parent, to leave this canvas out of the search.
  const Ref<Canvas> outer = parent ? parent->Object().GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

Vec2 Canvas::Size() const { return Display::Size() / ScaleFactor(); }

float Canvas::ScaleFactor() const {
  const Vec2 scale = Display::Size() / Root().designSize;
  // The smaller ratio keeps the whole design on the screen: 1080 by 2400 pixels for a design of
  // 1080 by 1920 give 1, not 1.25.
  return std::min(scale.x, scale.y);
}

Rect Canvas::View() const {
  const Ref<Camera> camera = Camera::Seeing(Root().Object().layer);
  // The height comes from the camera and the width follows the screen: a height of 10 on 1080 by
  // 2400 pixels gives a width of 4.5.
  const Vec2 size =
      Display::Size() * ((camera ? camera->orthographicSize * 2 : kDefaultViewHeight) / Display::Size().y);
  const Vec2 center(camera ? camera->GetTransform().Position() : kZero);
  return {center - size * 0.5f, size};
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  const Rect view = View();
  return (world - view.position) / view.size * Display::Size();
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  const Rect view = View();
  return view.position + screen / Display::Size() * view.size;
}

void Canvas::Describe(Fields& fields) {
  fields("sortOrder", sortOrder);
  fields("designSize", designSize);
}

void Canvas::Validate() const {
  // `ScaleFactor` divides by both sides.
  if (designSize.x <= 0 || designSize.y <= 0) throw std::invalid_argument("designSize must be above 0");
}

void Canvas::OnEnable() {
  Rostered::OnEnable();
  // The camera that paints the root must paint its parts.
  Object().layer = Root().Object().layer;
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (&Root() != this) return;
  RectTransform& rect = Object().GetOrAddComponent<RectTransform>();
  rect.anchor = {};
  rect.pivot = {};
  rect.size = Size();

  Transform& transform = GetTransform();
  const Rect view = View();
  transform.localScale = Vec3(view.size.y / rect.size.y);
  // Cancels the parent's scale, so that the canvas still matches the view's height in the world.
  if (transform.Parent()) transform.localScale /= transform.Parent()->WorldScale();
  transform.SetPosition(Vec3(view.Center(), transform.Position().z));
}

}  // namespace engine
