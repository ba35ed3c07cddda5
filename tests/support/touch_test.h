#pragma once

#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "support/game_test.h"

// A `GameTest` with a finger and an eye. A control is given by its object's name, which the names of the objects
// above it may precede, as in "Card3/Face/Buy".
class TouchTest : public GameTest {
 protected:
  static bool CanPress(const std::string& control) { return PointOf(control).has_value(); }
  static bool Reads(const std::string& text) { return std::ranges::count(engine::ReadableTexts(), text) > 0; }

  // False when no finger could reach that control now.
  bool TryTap(const std::string& control) {
    const std::optional<Vec2> point = PointOf(control);
    if (!point) return false;
    engine::Input::PointerDown(*point);
    engine::Input::PointerUp(*point);
    RunFrames();
    return true;
  }

  void WaitFor(const std::string& control) {
    if (!RunUntil([&] { return CanPress(control); }, 20)) throw std::runtime_error(control + " cannot be pressed");
  }

  void Tap(const std::string& control) {
    WaitFor(control);
    TryTap(control);
  }

 private:
  static std::string PathOf(const Transform* transform) {
    return transform ? PathOf(transform->Parent()) + "/" + transform->Name() : "";
  }

  static std::optional<Vec2> PointOf(const std::string& control) {
    for (const engine::PressableControl& shown : engine::PressableControls()) {
      if (PathOf(&shown.control->GetTransform()).ends_with("/" + control)) return shown.point;
    }
    return std::nullopt;
  }
};
