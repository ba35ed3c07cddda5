#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/content/content_node.h"
#include "engine/prelude.h"

// The faults found so far, each as "where: what".
class Problems {
 public:
  std::vector<std::string> lines;

  // A fault that several stages share is told once.
  template <class... Args>
  void Add(std::string_view where, fmt::format_string<Args...> what, Args&&... args) {
    const std::string line = fmt::format("{}: {}", where, fmt::format(what, std::forward<Args>(args)...));
    if (std::ranges::count(lines, line) == 0) lines.push_back(line);
  }

  // Runs `check`. What it cannot load is a fault too, and the other checks go on.
  void Try(const std::function<void()>& check);
};

// A scene that is built and never run.
class InspectedScene {
 public:
  explicit InspectedScene(const std::string& name);

  const std::string file;

  // Those on inactive objects too.
  template <class T>
  std::vector<Ref<T>> All() const {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : roots) {
      std::ranges::copy(root->GetComponentsInChildren<T>(true), std::back_inserter(found));
    }
    return found;
  }

  // Throws unless the scene holds exactly one.
  template <class T>
  T& Only(std::string_view typeName) const {
    const std::vector<Ref<T>> found = All<T>();
    if (found.size() == 1) return *found.front();
    throw engine::ContentError(fmt::format("{}: holds {} of {}, and needs one", file, found.size(), typeName));
  }

  // "file: Root/Child/Object"
  std::string Where(const engine::Component& component) const { return Where(component.GetTransform()); }
  std::string Where(const Transform& transform) const;

 private:
  std::vector<SceneObject*> roots;
};

// Visits every value of every JSON file below the folders, as it is written there.
void ForEachValue(std::initializer_list<const char*> folders,
                  const std::function<void(const engine::ContentNode&)>& visit);
