#include "engine/render/picture_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length = 4) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xff\xd8\xff"); }

// The header is the first chunk.
glm::dvec2 PngSize(std::string_view png) {
  if (png.size() < 24 || png.substr(12, 4) != "IHDR") throw std::runtime_error("the PNG file begins with no header");
  return {BigEndian(png, 16), BigEndian(png, 20)};
}

// From the first frame header, which follows the tables, each of which gives its length.
glm::dvec2 JpegSize(std::string_view jpeg) {
  for (std::size_t at = 2; at + 9 <= jpeg.size() && jpeg[at] == '\xff'; at += 2 + BigEndian(jpeg, at + 2, 2)) {
    const auto marker = static_cast<std::uint8_t>(jpeg[at + 1]);
    // C4, C8 and CC, among the frame headers' markers, mark something else.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      return {BigEndian(jpeg, at + 7, 2), BigEndian(jpeg, at + 5, 2)};
    }
  }
  throw std::runtime_error("the JPEG file has no frame header");
}

// A side as the SVG root gives it in pixels: its attribute `name`, or else the `part` of its viewBox that the decoder
// takes in its place. Throws where neither gives one, as the decoder would measure the shapes.
double SvgSide(std::string_view svg, std::string_view name, int part) {
  std::istringstream text(SvgRootAttribute(svg, name));
  if (double pixels = 0; text >> pixels) {
    std::string unit;
    text >> unit;
    // The decoder would convert other units at a resolution of its own.
    if (!unit.empty() && unit != "px" && unit != "%")
      throw std::runtime_error(fmt::format("an SVG picture gives its {} in pixels, not in {}", name, unit));
    if (unit != "%" && pixels > 0) return pixels;
  }
  std::string box = SvgRootAttribute(svg, "viewBox");
  std::ranges::replace(box, ',', ' ');
  std::istringstream boxText(box);
  std::array<double, 4> values{};
  for (double& value : values) boxText >> value;
  if (!boxText || values[part] <= 0)
    throw std::runtime_error(fmt::format("an SVG picture gives its {} in pixels, or a viewBox", name));
  return values[part];
}

}  // namespace

std::string SvgRootAttribute(std::string_view svg, std::string_view name) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) throw std::runtime_error("not an SVG picture");
  std::string_view root = svg.substr(start + 4, svg.find('>', start) - start - 4);
  // As XML has them: spaces of any kind between and round the equals sign, and either quote.
  constexpr std::string_view kSpace = " \t\r\n";
  while (true) {
    const std::size_t nameStart = root.find_first_not_of(kSpace);
    const std::size_t nameEnd = std::min(root.find_first_of(kSpace, nameStart), root.find('=', nameStart));
    const std::size_t equals = root.find_first_not_of(kSpace, nameEnd);
    if (equals == std::string_view::npos || root[equals] != '=') return "";
    const std::size_t quote = root.find_first_not_of(kSpace, equals + 1);
    if (quote == std::string_view::npos || (root[quote] != '"' && root[quote] != '\'')) return "";
    const std::size_t end = root.find(root[quote], quote + 1);
    if (end == std::string_view::npos) return "";
    if (root.substr(nameStart, nameEnd - nameStart) == name)
      return std::string(root.substr(quote + 1, end - quote - 1));
    root.remove_prefix(end + 1);
  }
}

glm::ivec2 DeclaredSize(std::string_view bytes, int longestSide) {
  glm::dvec2 size;
  if (IsPng(bytes)) {
    size = PngSize(bytes);
  } else if (IsJpeg(bytes)) {
    size = JpegSize(bytes);
  } else if (bytes.find("<svg") != std::string_view::npos) {
    size = {SvgSide(bytes, "width", 2), SvgSide(bytes, "height", 3)};
  } else {
    throw std::runtime_error("not a PNG, JPEG or SVG picture");
  }
  Bitmap::CheckSize(size.x, size.y, longestSide);
  const auto whole = [](double side) { return side == std::floor(side) ? static_cast<int>(side) : 0; };
  return {whole(size.x), whole(size.y)};
}

bool IsPng(std::string_view bytes) { return bytes.starts_with(kPngSignature); }

void CheckPngChunks(std::string_view png) {
  std::size_t at = kPngSignature.size();
  while (true) {
    // Its length, its type, its data and its checksum.
    if (png.size() - at < 12 || BigEndian(png, at) > png.size() - at - 12) {
      throw std::runtime_error("the PNG file is cut short");
    }
    const std::string_view chunk = png.substr(at + 4, 4 + BigEndian(png, at));
    if (PngChecksum(chunk) != BigEndian(png, at + 4 + chunk.size())) {
      throw std::runtime_error(fmt::format("the PNG file is damaged in its {} chunk", chunk.substr(0, 4)));
    }
    if (chunk.starts_with("IEND")) return;
    at += 8 + chunk.size();
  }
}

std::uint32_t PngChecksum(std::string_view typeAndData) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320U ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xffffffffU;
  for (const char byte : typeAndData) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffU;
}

}  // namespace engine
