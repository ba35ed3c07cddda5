#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Owns something that a C library made, and gives it back through `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace engine
