#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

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
