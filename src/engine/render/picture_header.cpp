#include "engine/render/picture_header.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// As XML has it.
constexpr std::string_view kSpace = " \t\r\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length = 4) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

// The header is the first chunk.
glm::dvec2 PngSize(std::string_view png) {
  if (png.size() < 24 || png.substr(12, 4) != "IHDR") throw std::runtime_error("the PNG file begins with no header");
  return {BigEndian(png, 16), BigEndian(png, 20)};
}

// From the first frame header, with the markers before it found as the decoder finds them: any bytes between markers
// are passed over, and so is any number of fill bytes (FF) before one.
glm::dvec2 JpegSize(std::string_view jpeg) {
  std::size_t at = 2;
  while (true) {
    at = jpeg.find('\xff', at);
    at = jpeg.find_first_not_of('\xff', at);
    if (at == std::string_view::npos) break;
    const auto marker = static_cast<std::uint8_t>(jpeg[at++]);
    // A zero is a data byte that was stuffed; restarts and TEM have no length.
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    // C4, C8 and CC, among the frame headers' markers, mark something else.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      if (at + 7 > jpeg.size()) break;
      return {BigEndian(jpeg, at + 5, 2), BigEndian(jpeg, at + 3, 2)};
    }
    // Tables, application data, comments: what the decoder passes over by the length that each gives. It refuses any
    // other marker ahead of the frame header.
    const bool isSkipped = marker == 0xc4 || marker == 0xcc || (marker >= 0xdb && marker <= 0xdd) ||
                           (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
    if (!isSkipped || at + 2 > jpeg.size()) break;
    at += std::max<std::uint32_t>(BigEndian(jpeg, at, 2), 2);
  }
  throw std::runtime_error("the JPEG file has no frame header");
}

// Where the text `end` ends from `at` on.
std::size_t PastThe(std::string_view text, std::size_t at, std::string_view end) {
  const std::size_t found = text.find(end, at);
  if (found == std::string_view::npos) throw std::runtime_error("the SVG picture ends before its root");
  return found + end.size();
}

// A doctype ends at the first `>` that is neither quoted nor inside its bracketed declarations, whose comments may
// hold anything.
std::size_t PastTheDoctype(std::string_view text, std::size_t at) {
  bool isInside = false;
  while (at < text.size()) {
    if (text.substr(at).starts_with("<!--")) {
      at = PastThe(text, at + 4, "-->");
      continue;
    }
    const char c = text[at++];
    if (c == '"' || c == '\'') {
      at = PastThe(text, at, std::string_view(&c, 1));
    } else if (c == '[') {
      isInside = true;
    } else if (c == ']') {
      isInside = false;
    } else if (c == '>' && !isInside) {
      return at;
    }
  }
  throw std::runtime_error("the SVG picture ends before its root");
}

// Where the first element begins, as XML has it: after a byte-order mark, the declaration, comments, processing
// instructions and a doctype; nothing else may come before. `npos` for what is no XML.
std::size_t FirstElement(std::string_view text) {
  std::size_t at = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
  while (true) {
    at = text.find_first_not_of(kSpace, at);
    if (at == std::string_view::npos || text[at] != '<') return std::string_view::npos;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = PastThe(text, at + 4, "-->");
    } else if (rest.starts_with("<?")) {
      at = PastThe(text, at + 2, "?>");
    } else if (rest.starts_with("<!DOCTYPE")) {
      at = PastTheDoctype(text, at + 9);
    } else {
      return at;
    }
  }
}

// The root's attributes, from `at`, just past its name.
std::vector<std::pair<std::string, std::string>> RootAttributes(std::string_view text, std::size_t at) {
  std::vector<std::pair<std::string, std::string>> attributes;
  const auto malformed = [] { return std::runtime_error("the SVG picture's root is not well formed"); };
  while (true) {
    const std::size_t start = text.find_first_not_of(kSpace, at);
    if (start == std::string_view::npos) throw malformed();
    if (text[start] == '>' || text.substr(start).starts_with("/>")) return attributes;
    if (start == at) throw malformed();
    const std::size_t nameEnd = text.find_first_of(" \t\r\n=/<>", start);
    if (nameEnd == start || nameEnd == std::string_view::npos) throw malformed();
    const std::size_t equals = text.find_first_not_of(kSpace, nameEnd);
    if (equals == std::string_view::npos || text[equals] != '=') throw malformed();
    const std::size_t quote = text.find_first_not_of(kSpace, equals + 1);
    if (quote == std::string_view::npos || (text[quote] != '"' && text[quote] != '\'')) throw malformed();
    const std::size_t end = text.find(text[quote], quote + 1);
    if (end == std::string_view::npos) throw malformed();
    std::string name(text.substr(start, nameEnd - start));
    if (std::ranges::any_of(attributes, [&](const auto& attribute) { return attribute.first == name; }))
      throw std::runtime_error(fmt::format("the SVG picture's root gives its {} twice", name));
    attributes.emplace_back(std::move(name), text.substr(quote + 1, end - quote - 1));
    at = end + 1;
  }
}

bool IsWhole(std::string_view digits) {
  return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of pixels, saturated past what any side may be.
double Pixels(std::string_view digits) {
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  return digits.size() - first > 9 ? 1e9 : std::stod(std::string(digits));
}

// The viewBox's width (`part` 2) or height (3), which must be whole and more than zero.
double ViewBoxSide(const PictureHeader& header, std::string_view name, int part) {
  std::string box(header.Attribute("viewBox"));
  std::ranges::replace(box, ',', ' ');
  std::array<std::string_view, 4> values;
  std::string_view rest = box;
  for (std::string_view& value : values) {
    const std::size_t start = std::min(rest.find_first_not_of(kSpace), rest.size());
    rest.remove_prefix(start);
    value = rest.substr(0, rest.find_first_of(kSpace));
    rest.remove_prefix(value.size());
  }
  const std::string_view side = values[part];
  if (!IsWhole(side) || rest.find_first_not_of(kSpace) != std::string_view::npos || Pixels(side) == 0) {
    throw std::runtime_error(
        fmt::format("an SVG picture that gives no {} in pixels gives it in a viewBox of whole pixels, not \"{}\"", name,
                    header.Attribute("viewBox")));
  }
  return Pixels(side);
}

// A side as the SVG root gives it in pixels: its attribute `name`, or else the `part` of its viewBox that the decoder
// takes in its place. Any other unit the decoder would convert at a resolution of its own, and a number it reads
// otherwise than XML's, such as "24000e", it would read as it chose.
double SvgSide(const PictureHeader& header, std::string_view name, int part) {
  const std::string_view value = header.Attribute(name);
  if (value.empty()) return ViewBoxSide(header, name, part);
  if (value.ends_with('%')) {
    const std::string_view number = value.substr(0, value.size() - 1);
    const std::size_t point = number.find('.');
    if (IsWhole(number.substr(0, point)) && (point == std::string_view::npos || IsWhole(number.substr(point + 1))))
      return ViewBoxSide(header, name, part);
  }
  const std::string_view number = value.ends_with("px") ? value.substr(0, value.size() - 2) : value;
  if (!IsWhole(number)) {
    throw std::runtime_error(fmt::format(
        "an SVG picture gives its {} as a whole number of pixels with \"px\" or no unit, or a percentage, not \"{}\"",
        name, value));
  }
  return Pixels(number);
}

}  // namespace

PictureHeader PictureHeader::Read(std::string_view bytes, int longestSide) {
  PictureHeader header;
  glm::dvec2 size;
  if (bytes.starts_with(kPngSignature)) {
    size = PngSize(bytes);
  } else if (bytes.starts_with("\xff\xd8")) {
    header.format = PictureFormat::Jpeg;
    size = JpegSize(bytes);
  } else if (const std::size_t root = FirstElement(bytes); root != std::string_view::npos) {
    const std::size_t nameEnd = std::min(bytes.find_first_of(" \t\r\n/>", root), bytes.size());
    const std::string_view name = bytes.substr(root + 1, nameEnd - root - 1);
    if (name != "svg") throw std::runtime_error(fmt::format("an SVG picture begins with <svg>, not <{}>", name));
    header.format = PictureFormat::Svg;
    header.attributes = RootAttributes(bytes, nameEnd);
    // The decoder takes its size from the last such tag that it meets, which may stand anywhere past the root, even
    // in a comment.
    if (bytes.find("<svg", nameEnd) != std::string_view::npos)
      throw std::runtime_error("an SVG picture holds one <svg> element, its root, and no other");
    size = {SvgSide(header, "width", 2), SvgSide(header, "height", 3)};
  } else {
    throw std::runtime_error("not a PNG, JPEG or SVG picture");
  }
  Bitmap::CheckSize(size.x, size.y, longestSide);
  if (size.x < 1 || size.y < 1) throw std::runtime_error("a picture is at least a pixel on each side");
  header.size = size;
  return header;
}

std::string_view PictureHeader::Attribute(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &std::pair<std::string, std::string>::first);
  return found == attributes.end() ? std::string_view() : std::string_view(found->second);
}

std::uint32_t PngChecksum(std::string_view typeAndData) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
}

}  // namespace engine
