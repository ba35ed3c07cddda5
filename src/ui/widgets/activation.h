#pragma once

#include <vector>

#include "engine/prelude.h"

// Skips the objects that are gone.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}
