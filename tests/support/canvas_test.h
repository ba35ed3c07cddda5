#pragma once

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "support/game_test.h"

// A `GameTest` with a canvas and a screen registry, for single panels and widgets.
class CanvasTest : public GameTest {
 protected:
  // Loads these objects, given as JSON without the list's brackets, onto the canvas and starts them.
  void LoadOnCanvas(const std::string& objects) {
    LoadObjects(R"([{"name": "Interface", "layer": "UI", "children": [
      {"name": "Camera", "position": [0, 0, -50], "components": {"Camera": {"orthographic": true}}},
      {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}, "UIManager": {}}, "children": [)" +
                objects + "]}]}]");
    RunFrames(2);
  }

  // Taps as a finger does. False when none could reach that control now.
  bool Tap(const std::string& name) {
    const auto controls = engine::PressableControls();
    const auto found = std::ranges::find(controls, name, &engine::PressableControl::name);
    if (found == controls.end()) return false;
    engine::Input::PointerDown(found->point);
    engine::Input::PointerUp(found->point);
    RunFrames();
    return true;
  }

  static bool CanRead(const std::string& text) { return std::ranges::count(engine::ReadableTexts(), text) > 0; }
};
