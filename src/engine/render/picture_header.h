#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// What a picture file tells of itself ahead of its pixels, read without decoding it.
namespace engine {

// The value of an attribute of the SVG root; empty when there is no such attribute. Throws for what has no SVG root.
std::string SvgRootAttribute(std::string_view svg, std::string_view name);

// The size in pixels that a PNG or JPEG header gives, or an SVG root: its width and height, or its viewBox where they
// are missing or in percent. A side that an SVG gives in no whole pixels is zero, left to the decoder to round. Throws
// for a side longer than `longestSide`, and for a file that does not give its size so, such as an SVG whose side is in
// another unit or is only known once its shapes are measured: nothing larger is ever decoded.
glm::ivec2 DeclaredSize(std::string_view bytes, int longestSide);

bool IsPng(std::string_view bytes);
// Throws unless every chunk of a PNG file is there, down to the last, and matches its checksum.
void CheckPngChunks(std::string_view png);
// The checksum that closes each PNG chunk, of its type and data.
std::uint32_t PngChecksum(std::string_view typeAndData);

}  // namespace engine
