#pragma once

#include <initializer_list>

#include "engine/ui/inspection.h"

// The controls that a finger could press at one moment.
class Buttons {
 public:
  // The topmost control of the first of these object names that shows, or null.
  const engine::PressableControl* Find(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
      for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        if (entry->control->Name() == name) return &*entry;
      }
    }
    return nullptr;
  }

 private:
  std::vector<engine::PressableControl> shown = engine::PressableControls();
};
