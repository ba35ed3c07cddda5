#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

// An interface on a screen of 540 x 960, where a pixel is two canvas units.
class InterfaceTest : public EngineTest {
 protected:
  // Loads the interface camera and a canvas named "Canvas" with these children, and runs a frame.
  void LoadCanvas(const std::string& children) {
    LoadObjects(R"([
      {"name": "Eye", "position": [3, 50, -10], "components": {"Camera": {"orthographic": true, "cullingMask": ["UI"]}}},
      {"name": "Canvas", "layer": "UI", "components": {"Canvas": {}}, "children": )" +
                children + "}]");
    RunFrames();
  }

  // The screen pixel of a point given in canvas units from the centre.
  static Vec2 At(float x, float y) { return Vec2(270, 480) + Vec2(x, y) / 2.0f; }

  void Tap(Vec2 point) { Drag(point, point); }

  void Drag(Vec2 from, Vec2 to, int frames = 1) {
    engine::Input::PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
      RunFrames();
      engine::Input::PointerMove(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    engine::Input::PointerUp(to);
    RunFrames();
  }

  static std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const engine::PressableControl& control : engine::PressableControls()) names.push_back(control.name);
    return names;
  }

  // The object's rectangle in canvas units from the centre, rounded: left, bottom, width, height.
  std::vector<long> Box(const std::string& name) {
    const Transform& transform = Named(name).GetTransform();
    const engine::Rect rect = engine::RectTransform::Of(transform);
    const Vec3 corner =
        Named("Canvas").GetTransform().InverseTransformPoint(transform.TransformPoint(Vec3(rect.position, 0)));
    return {std::lround(corner.x), std::lround(corner.y), std::lround(rect.size.x), std::lround(rect.size.y)};
  }
};
