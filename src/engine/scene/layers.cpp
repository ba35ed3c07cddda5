/*
 * Answers layer questions from the current settings.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/settings.h"

namespace engine {

Layer Layer::Named(std::string_view name) {
  const std::vector<std::string>& names = Settings::Get().layers;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument("there is no layer '" + std::string(name) + "'");
  // The place in the list is the index: the third name gives 2, and a repeated name gives its
  // first place.
  return {static_cast<int>(found - names.begin())};
}

LayerMask LayerMask::Meeting(Layer layer) {
  return Settings::Get().contactMasks[static_cast<std::size_t>(layer.index)];
}

}  // namespace engine
