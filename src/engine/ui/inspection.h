#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

// What a player could press and read at this moment. Needs no drawing.
namespace engine {

struct PressableControl {
  // The object's name. Controls that share one get their ancestors' names in front, as in "SkinShop/Back", and
  // those that are still alike a number, as in "Tile#2".
  std::string name;
  // A screen point at which a finger reaches it: its centre unless that is hidden.
  Vec2 point;
  Ref<Control> control;
};

// The controls that are shown, enabled, interactable, and not wholly covered or clipped, from the bottom up.
std::vector<PressableControl> PressableControls();

// Where a finger reaches the control of that name; nothing when it cannot be pressed now.
std::optional<Vec2> PointOfControl(const std::string& name);

// The interface's texts, without tags, that are not blank, transparent, clipped, off the screen or under an opaque
// image that fills the screen.
std::vector<std::string> ReadableTexts();

}  // namespace engine
