#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// One of the layers that settings.json names. The default is the first.
struct Layer {
  int index = 0;

  // Throws for a name that is not listed.
  static Layer Named(std::string_view name);

  bool operator==(const Layer&) const = default;
};

// A set of layers. In content: a list of names.
struct LayerMask {
  std::uint32_t bits = 0;

  static LayerMask All() { return {~0u}; }
  static LayerMask Of(Layer layer) { return {1u << layer.index}; }

  // The layers whose colliders meet those of `layer`, by the table in settings.json.
  static LayerMask Meeting(Layer layer);

  bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
};

}  // namespace engine
