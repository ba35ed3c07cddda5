#pragma once

#include "support/touch_test.h"

// A canvas and a screen registry, for single panels and widgets.
class CanvasTest : public TouchTest {
 protected:
  // Loads these objects, given as JSON without the list's brackets, onto the canvas and starts them.
  void LoadOnCanvas(const std::string& objects) {
    LoadObjects(R"([{"name": "Interface", "layer": "UI", "children": [
      {"name": "Camera", "position": [0, 0, -50], "components": {"Camera": {"orthographic": true}}},
      {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}, "UIManager": {}}, "children": [)" +
                objects + "]}]}]");
    RunFrames(2);
  }
};
