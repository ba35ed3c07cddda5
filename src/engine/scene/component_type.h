#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {

// The class's name as content writes it: without "engine::" or an anonymous namespace.
std::string ReadableName(const std::type_info& type);

// What the engine needs to know of a component class.
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*make)();
  std::array<bool, kFrameHookCount> overrides;
  bool hearsAncestry;

  template <std::derived_from<Component> T>
  static const ComponentType& Of() {
    // An inherited hook is still a member of `Component`; an override, accessible or not, is not.
    using Inherited = void (Component::*)();
    constexpr bool plainFixed = requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
    constexpr bool plainUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    constexpr bool plainLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    constexpr bool plainAncestry = requires { requires std::same_as<decltype(&T::OnAncestryChanged), Inherited>; };
    static const ComponentType type{ReadableName(typeid(T)),
                                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    {!plainFixed, !plainUpdate, !plainLate},
                                    !plainAncestry};
    return type;
  }
};

}  // namespace engine
