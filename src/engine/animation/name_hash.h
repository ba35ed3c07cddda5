#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The hash of a parameter's name, made from the name wherever one is wanted. Zero stands for no name.
//   static constexpr NameHash kSpeed = "Speed";
struct NameHash {
  constexpr NameHash() = default;
  constexpr NameHash(int value) : value(value) {}
  constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
  NameHash(const std::string& name) : NameHash(std::string_view(name)) {}
  constexpr NameHash(std::string_view name) {
    // FNV-1a
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    value = name.empty() ? 0 : static_cast<int>(hash | 1);
  }

  bool operator==(const NameHash&) const = default;

  int value = 0;
};

}  // namespace engine
