#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

class Control;

// A rectangle on a canvas, with all that its ancestors do to it. Valid until the hierarchy changes.
struct Surface {
  SceneObject* object = nullptr;
  // Null for the window of a scroll view, which only takes touches.
  Graphic* graphic = nullptr;
  Rect rect;
  Mat4 toWorld{1};
  // In the world.
  std::optional<Rect> clip;
  float alpha = 1;
  bool blocksTouches = true;
  bool isGrey = false;

  // The box around it in the world, cut to its clip.
  Rect Bounds() const;
  bool Contains(Vec2 world) const;
  // Whether any of it lies in this part of the world.
  bool IsWithin(const Rect& view) const;
};

// Where the rectangles overlap; without size when they do not.
Rect Intersection(const Rect& a, const Rect& b);

// The surfaces of one canvas from the bottom up, as drawn: pressed controls have their bounce.
std::vector<Surface> SurfacesToPaint(const Canvas& canvas);

// What all the canvases hold at this moment.
class SurfaceStack {
 public:
  struct Sheet {
    const Canvas* canvas;
    std::vector<Surface> surfaces;
  };

  SurfaceStack();

  // From the bottom up.
  const std::vector<Sheet>& Sheets() const { return sheets; }
  // The topmost object that stops a finger at this point, or null.
  SceneObject* ObjectAt(Vec2 screen) const;

 private:
  std::vector<Sheet> sheets;
};

// The nearest control that takes a press, or a drag, on `object`. Null without one, or without an object.
Control* PressTarget(const SceneObject* object);
Control* DragTarget(const SceneObject* object);

}  // namespace engine
