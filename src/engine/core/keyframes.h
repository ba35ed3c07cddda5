#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

// Straight lines between keys in rising order of time, level beyond the ends.
// In content: a list of [time, value] pairs, or one bare value.
template <class T>
struct Keyframes {
  struct Key {
    float time;
    T value;
  };
  std::vector<Key> keys;

  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key &from = keys[i - 1], &to = keys[i];
      if (time < to.time) return from.value + (to.value - from.value) * ((time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
  }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
