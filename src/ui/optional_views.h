/*
 * Small helpers that test a reference before acting on it, so a missing view, label or button is
 * passed over silently and callers need no checks.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

// Calls on the parts of the interface that content may leave out.

template <class View>
void SetShown(Ref<View> view, bool isShown) {
  if (view) view->Object().SetActive(isShown);
}

inline void SetShown(Ref<SceneObject> object, bool isShown) {
  if (object) object->SetActive(isShown);
}

inline void SetAllShown(const std::vector<Ref<SceneObject>>& objects, bool isShown) {
  // An empty entry is skipped by the helper, and the entries after it are still set.
  for (const Ref<SceneObject>& object : objects) SetShown(object, isShown);
}

inline void SetLabel(Ref<engine::Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

template <class Target, class Method>
void BindClick(Ref<engine::Button> button, Target* target, Method method) {
  if (button) button->onClick.Add(target, std::move(method));
}
