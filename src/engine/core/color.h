/*
 * A plain value type for colors, whose operators work channel by channel, alpha included, and do
 * not clamp their results.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
  // The default is opaque white, which leaves another color unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;

  // "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too: kWhite * 0.5f is half transparent.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
