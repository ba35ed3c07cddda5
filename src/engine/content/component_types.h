#pragma once

#include <map>
#include <string>

#include "engine/scene/component_type.h"

namespace engine {

// The component classes that content may name, each by its class name.
class ComponentTypes {
 public:
  template <class... Classes>
  void Add() {
    (byName.emplace(ComponentType::Of<Classes>().name, &ComponentType::Of<Classes>()), ...);
  }

  const ComponentType* Find(const std::string& name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, const ComponentType*> byName;
};

}  // namespace engine
