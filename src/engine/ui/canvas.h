#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/roster.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Paints the graphics below it. A root canvas fills the view of the orthographic camera that sees its layer, which
// looks along z. A canvas inside another keeps its own rectangle, and only lifts its part to its own `sortOrder`.
class Canvas final : public Rostered<Canvas, Overlay> {
 public:
  // What a root canvas always shows; it grows along the side on which the screen has more.
  Vec2 designSize{1080, 1920};

  // The enabled canvases, from the bottom up.
  static std::vector<Canvas*> All();
  // Fits the root canvases to the screen and applies the layout rules.
  static void LayOutAll();

  // The outermost canvas on this object or above it.
  const Canvas& Root() const;
  // Of the root canvas, in canvas units.
  Vec2 Size() const;
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;
  // The part of the world's x and y that the screen shows.
  Rect View() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  void Paint(QuadBatch& batch, const Camera& camera) override;
  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnEnable() override;

 private:
  void FitToScreen();
};

// Hands this frame's pointer events to the controls under them.
void RoutePointers();

}  // namespace engine
