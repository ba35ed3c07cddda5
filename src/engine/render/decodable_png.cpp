#include "engine/render/decodable_png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/render/picture_header.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The decoder's own limit.
constexpr std::uint32_t kLongestSide = 1'000'000;
// Well under the decoder's limit on the length of a chunk.
constexpr std::size_t kLongestImageChunk = 1 << 20;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  const auto appendNumber = [&](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift);
  };
  appendNumber(static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.append(type).append(data);
  appendNumber(PngChecksum(std::string_view(png).substr(typeAt)));
}

struct Header {
  std::uint32_t width, height;
  int depth, colour;
  bool isInterlaced;

  int Channels() const { return std::array{1, 0, 3, 1, 2, 0, 4}[colour]; }
  // Each row's bytes after its filter byte.
  std::size_t RowBytes(std::uint32_t pixels) const { return (std::size_t{pixels} * Channels() * depth + 7) / 8; }
};

Header ReadHeader(std::string_view data) {
  const auto broken = [] { return std::runtime_error("the PNG file's header is damaged"); };
  if (data.size() != 13) throw broken();
  const Header header{BigEndian(data, 0), BigEndian(data, 4), static_cast<std::uint8_t>(data[8]),
                      static_cast<std::uint8_t>(data[9]), data[12] == 1};
  const auto depths = [&]() -> std::vector<int> {
    switch (header.colour) {
      case 0:
        return {1, 2, 4, 8, 16};
      case 3:
        return {1, 2, 4, 8};
      case 2:
      case 4:
      case 6:
        return {8, 16};
      default:
        return {};
    }
  }();
  if (std::ranges::find(depths, header.depth) == depths.end() || data[10] != 0 || data[11] != 0 ||
      static_cast<std::uint8_t>(data[12]) > 1 || header.width == 0 || header.height == 0 ||
      header.width > kLongestSide || header.height > kLongestSide) {
    throw broken();
  }
  return header;
}

// Rows of one length, in the order that they are stored.
struct Rows {
  std::uint32_t count;
  std::size_t length;
};

// Every row with its filter byte: the picture's, or those of each of the seven passes of an interlaced one.
std::vector<Rows> AllRows(const Header& header) {
  if (!header.isInterlaced) return {{header.height, 1 + header.RowBytes(header.width)}};
  constexpr int kStart[][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
  constexpr int kStep[][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
  std::vector<Rows> rows;
  for (int pass = 0; pass < 7; ++pass) {
    const auto across = [&](std::uint32_t side, int axis) {
      return side > static_cast<std::uint32_t>(kStart[pass][axis])
                 ? (side - kStart[pass][axis] + kStep[pass][axis] - 1) / kStep[pass][axis]
                 : 0;
    };
    const std::uint32_t width = across(header.width, 0), height = across(header.height, 1);
    if (width > 0 && height > 0) rows.push_back({height, 1 + header.RowBytes(width)});
  }
  return rows;
}

// Inflates the image data to the end of its last row and one byte further, checking each row's filter, and tells how
// much of the data the stream took. A row at a time, into a buffer of one row, as the decoder does: a copy from
// further back than the stream's own window then fails here as it would there.
std::size_t CheckImageData(std::string_view data, const Header& header) {
  z_stream stream{};
  // With the window that the stream itself asks for, as the decoder takes it.
  if (inflateInit2(&stream, 0) != Z_OK) throw std::bad_alloc();
  struct Ending {
    z_stream& stream;
    ~Ending() { inflateEnd(&stream); }
  } ending{stream};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  const auto cutShort = [] { return std::runtime_error("the PNG file's image data is cut short"); };
  // Fills `count` bytes unless the stream ends first, and tells whether it has ended.
  const auto inflateInto = [&](std::uint8_t* into, std::size_t count) {
    stream.next_out = into;
    stream.avail_out = static_cast<uInt>(count);
    while (stream.avail_out > 0) {
      const int result = inflate(&stream, Z_NO_FLUSH);
      if (result == Z_STREAM_END) return true;
      if (result == Z_BUF_ERROR && stream.avail_in == 0) throw cutShort();
      if (result != Z_OK) {
        throw std::runtime_error(
            fmt::format("the PNG file's image data is damaged: {}", stream.msg ? stream.msg : "it does not inflate"));
      }
    }
    return false;
  };
  const std::vector<Rows> rows = AllRows(header);
  std::vector<std::uint8_t> row(std::ranges::max(rows, {}, &Rows::length).length);
  for (const Rows& group : rows) {
    for (std::uint32_t i = 0; i < group.count; ++i) {
      inflateInto(row.data(), group.length);
      if (stream.avail_out > 0) throw cutShort();
      if (row[0] > 4) throw std::runtime_error("the PNG file's image data has a row with an unknown filter");
    }
  }
  std::uint8_t past = 0;
  const bool hasEnded = inflateInto(&past, 1);
  if (stream.avail_out == 0) throw std::runtime_error("the PNG file's image data runs on past its last row");
  if (!hasEnded) throw cutShort();
  return data.size() - stream.avail_in;
}

// The transparency as the decoder would use it, or nothing where it would ignore it: a colour out of the depth's
// range never matches, and a palette's is no longer than the palette.
bool IsUsable(std::string_view transparency, const Header& header, std::size_t paletteSize) {
  const auto inRange = [&](std::size_t at) {
    return header.depth == 16 || ((std::uint32_t{static_cast<std::uint8_t>(transparency[at])} << 8 |
                                   static_cast<std::uint8_t>(transparency[at + 1])) >>
                                  header.depth) == 0;
  };
  switch (header.colour) {
    case 0:
      return transparency.size() == 2 && inRange(0);
    case 2:
      return transparency.size() == 6 && inRange(0) && inRange(2) && inRange(4);
    case 3:
      return !transparency.empty() && transparency.size() <= paletteSize;
    default:
      return false;
  }
}

}  // namespace

std::string DecodablePng(std::string_view png) {
  std::optional<Header> header;
  std::string_view headerData, palette, transparency;
  std::string imageData;
  // Once another chunk follows the image data, no more of it may.
  bool hasImageData = false, isImageDataOver = false;
  std::size_t at = kSignature.size();
  while (true) {
    // Its length, its type, its data and its checksum.
    if (png.size() - at < 12 || BigEndian(png, at) > png.size() - at - 12) {
      throw std::runtime_error("the PNG file is cut short");
    }
    const std::string_view chunk = png.substr(at + 4, 4 + BigEndian(png, at));
    const std::string_view type = chunk.substr(0, 4), data = chunk.substr(4);
    at += 8 + chunk.size();
    if (!std::ranges::all_of(type, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
      throw std::runtime_error("the PNG file is damaged: a chunk has no type");
    const bool isOptional = type[0] >= 'a';
    const bool isSound = PngChecksum(chunk) == BigEndian(png, at - 4);
    if (isOptional) {
      if (isSound && type == "tRNS" && header && !hasImageData && (header->colour != 3 || !palette.empty()))
        transparency = data;
      if (hasImageData) isImageDataOver = true;
      continue;
    }
    if (!isSound) throw std::runtime_error(fmt::format("the PNG file is damaged in its {} chunk", type));
    if (!header && type != "IHDR") throw std::runtime_error("the PNG file begins with no header");
    if (type == "IHDR") {
      if (header) throw std::runtime_error("the PNG file has two headers");
      header = ReadHeader(data);
      headerData = data;
    } else if (type == "PLTE") {
      // Other pictures' palettes only suggest colours, which the decoder ignores.
      if (header->colour == 3) {
        if (hasImageData || !palette.empty() || data.empty() || data.size() % 3 != 0 || data.size() > 3 * 256)
          throw std::runtime_error("the PNG file's palette is damaged");
        palette = data;
      }
    } else if (type == "IDAT") {
      if (isImageDataOver) throw std::runtime_error("the PNG file's image data is broken up by other chunks");
      hasImageData = true;
      imageData.append(data);
    } else if (type == "IEND") {
      break;
    } else {
      throw std::runtime_error(fmt::format("the PNG file has a {} chunk that its decoder does not know", type));
    }
    if (hasImageData && type != "IDAT") isImageDataOver = true;
  }
  if (!hasImageData) throw std::runtime_error("the PNG file has no image data");
  const bool isPaletted = header->colour == 3;
  if (isPaletted && palette.empty()) throw std::runtime_error("the PNG file has no palette");

  const std::size_t streamLength = CheckImageData(imageData, *header);
  std::string decodable(kSignature);
  AppendChunk(decodable, "IHDR", headerData);
  if (isPaletted) AppendChunk(decodable, "PLTE", palette);
  // The decoder takes no more of a palette than the depth can tell apart.
  if (IsUsable(transparency, *header, std::min(palette.size() / 3, std::size_t{1} << header->depth)))
    AppendChunk(decodable, "tRNS", transparency);
  for (std::size_t from = 0; from < streamLength; from += kLongestImageChunk) {
    AppendChunk(decodable, "IDAT",
                std::string_view(imageData).substr(from, std::min(kLongestImageChunk, streamLength - from)));
  }
  AppendChunk(decodable, "IEND", "");
  return decodable;
}

}  // namespace engine
