#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

// What a picture file tells of itself ahead of its pixels, read without decoding it, as its format's decoder reads it.
namespace engine {

enum class PictureFormat { Png, Jpeg, Svg };

struct PictureHeader {
  // Tells the format from the bytes: a PNG's signature, a JPEG's start of image, or else an XML document whose first
  // element is `<svg>`. The size is a PNG's IHDR, a JPEG's first frame header, or the SVG root's `width` and
  // `height`, each a whole number with `px` or no unit, or where missing or a percentage the viewBox's, which must
  // then be whole too. Throws for anything else, for a root that gives an attribute twice, and for a side that is
  // zero or longer than `longestSide`: nothing larger is ever decoded.
  static PictureHeader Read(std::string_view bytes, int longestSide);

  // Of the SVG root; empty where it does not give one.
  std::string_view Attribute(std::string_view name) const;

  PictureFormat format = PictureFormat::Png;
  // In pixels, as the decoder is to give it.
  glm::ivec2 size{0, 0};
  // The SVG root's, in the order written; none for other formats.
  std::vector<std::pair<std::string, std::string>> attributes;
};

// The checksum that closes each PNG chunk, of its type and data.
std::uint32_t PngChecksum(std::string_view typeAndData);

}  // namespace engine
