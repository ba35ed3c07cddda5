#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture_header.h"

// Pictures on either side of the longest side that the atlas holds with its margins, and broken ones.
struct PictureAtTheLimit {
  enum class Outcome { Drawn, DrawnEmpty, Refused };

  std::string file;
  std::string bytes;
  Outcome outcome;
};

// A 4 x 4 PNG whose header declares another size, its checksum mended, and whose pixels do not follow.
inline std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
  std::string png = engine::Bitmap(4, 4).EncodePng();
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  const std::uint32_t checksum = engine::PngChecksum(std::string_view(png).substr(12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(checksum >> (24 - 8 * i));
  return png;
}

inline std::vector<PictureAtTheLimit> PicturesAtTheLimit() {
  using enum PictureAtTheLimit::Outcome;
  engine::Bitmap noise(64, 64);
  std::uint32_t seed = 1;
  for (engine::Pixel& pixel : noise.pixels) {
    seed = seed * 1664525 + 1013904223;
    pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16), 0, 255};
  }
  const auto wide = [](int width) { return engine::Bitmap(width, 4, {255, 0, 0, 255}).EncodePng(); };
  return {
      {"cut.png", noise.EncodePng().substr(0, 200), DrawnEmpty},
      {"wide_8184.png", wide(8184), Drawn},
      {"wide_8185.png", wide(8185), Refused},
      {"wide_8192.png", wide(8192), Refused},
      {"huge.svg", R"(<svg width="30000" height="30000"><rect width="30000" height="30000" fill="#ff0000"/></svg>)",
       Refused},
      {"huge.png", PngDeclaring(16384, 16384), Refused},
  };
}
