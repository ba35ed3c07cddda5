#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PictureHeader;

// sRGB with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
  static constexpr int kLongestSide = 8192;

  Bitmap() = default;
  // Throws for a side that is negative or longer than `kLongestSide`.
  Bitmap(int width, int height, Pixel fill = {});

  // Reads PNG, JPEG or SVG. Throws `std::runtime_error` for anything else, and for a side longer than `longestSide`,
  // before decoding anything.
  static Bitmap Decode(std::string_view bytes, int longestSide = kLongestSide);
  // Decodes the format that `header` was read as with that format's own decoder, at the size read: an SVG is drawn
  // at it, and anything that turns out another size is refused.
  static Bitmap Decode(std::string_view bytes, const PictureHeader& header);
  // Throws for a side that is negative or longer than `longestSide`.
  static void CheckSize(double width, double height, int longestSide = kLongestSide);
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine
