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

// PNG files made chunk by chunk, their image data in a zlib stream written bit by bit, each checksum right unless
// spoilt on purpose.
class PngWriter {
 public:
  // Of 8-bit RGBA pixels.
  PngWriter(std::uint32_t width, std::uint32_t height, bool isInterlaced = false) {
    std::string header = Big(width) + Big(height) + std::string("\x08\x06\x00\x00", 4) + char{isInterlaced};
    Chunk("IHDR", header);
  }

  void Chunk(const std::string& type, const std::string& data, bool isSpoilt = false) {
    png += Big(static_cast<std::uint32_t>(data.size())) + type + data;
    png += Big(engine::PngChecksum(type + data) ^ isSpoilt);
  }
  // `rows` as they are stored, each with its filter byte first, unpacked.
  void ImageData(std::string_view rows) {
    Bits stream;
    for (std::size_t from = 0; from < rows.size(); from += 0xffff) {
      const std::string_view part = rows.substr(from, 0xffff);
      // A stored block: its header, then its length and that inverted, at a byte's edge.
      stream.Put(from + part.size() == rows.size(), 3);
      stream.Align();
      stream.Put(part.size(), 16);
      stream.Put(~part.size() & 0xffff, 16);
      for (char byte : part) stream.Put(static_cast<std::uint8_t>(byte), 8);
    }
    Chunk("IDAT", stream.Zlib(Adler(rows)));
  }
  // Zero bytes, `count` of them, which can be far more than memory holds: one literal, then copies of 258 bytes of
  // the last.
  void ZeroImageData(std::uint64_t count) {
    Bits stream;
    stream.Put(0b010, 3);
    const auto code = [&](std::uint32_t bits, int length) {
      for (int i = length - 1; i >= 0; --i) stream.Put(bits >> i & 1, 1);
    };
    code(0x30, 8);
    for (std::uint64_t copied = 1; copied < count; copied += 258) {
      code(0xc5, 8);
      code(0, 5);
    }
    code(0, 7);
    stream.Put(0b011, 3);
    code(0, 7);
    // The sums of nothing but zeros.
    const std::uint64_t total = 1 + (count + 256) / 258 * 258;
    Chunk("IDAT", stream.Zlib(static_cast<std::uint32_t>(total % 65521) << 16 | 1));
  }
  // `rows` rows of zeros of `rowBytes` bytes, the filter byte included: the first as literals, each other copied from
  // the row before, in a stream whose header asks for a window of 2 ^ `windowBits` bytes.
  void CopiedRows(int rowBytes, int rows, int windowBits) {
    Bits stream;
    stream.Put(0b011, 3);
    const auto code = [&](std::uint32_t bits, int length) {
      for (int i = length - 1; i >= 0; --i) stream.Put(bits >> i & 1, 1);
    };
    for (int i = 0; i < rowBytes; ++i) code(0x30, 8);
    // A copy of 257 bytes from 257 back: the length's code and extra bits, then the distance's.
    for (int i = 1; i < rows; ++i) {
      code(0xc4, 8);
      stream.Put(rowBytes - 227, 5);
      code(16, 5);
      stream.Put(rowBytes - 257, 7);
    }
    code(0, 7);
    const std::uint32_t count = rowBytes * rows;
    const char method = static_cast<char>((windowBits - 8) << 4 | 8);
    // The header's check: the two bytes together are a multiple of 31.
    const char flags = static_cast<char>(31 - (static_cast<std::uint8_t>(method) << 8) % 31);
    Chunk("IDAT", std::string{method, flags} + stream.bytes + Big(count % 65521 << 16 | 1));
  }
  std::string End() {
    Chunk("IEND", "");
    return png;
  }

 private:
  // Least significant first, as a zlib stream has them.
  struct Bits {
    std::string bytes;
    int used = 8;

    void Put(std::uint64_t value, int count) {
      for (int i = 0; i < count; ++i) {
        if (used == 8) bytes += '\0', used = 0;
        bytes.back() = static_cast<char>(bytes.back() | (value >> i & 1) << used++);
      }
    }
    void Align() { used = 8; }
    std::string Zlib(std::uint32_t adler) const { return std::string("\x78\x01", 2) + bytes + Big(adler); }
  };

  static std::string Big(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
  }
  static std::uint32_t Adler(std::string_view bytes) {
    std::uint32_t a = 1, b = 0;
    for (char byte : bytes) {
      a = (a + static_cast<std::uint8_t>(byte)) % 65521;
      b = (b + a) % 65521;
    }
    return b << 16 | a;
  }

  std::string png = "\x89PNG\r\n\x1a\n";
};

// Rows of 4 x 4 red pixels, with the filter byte of the last row `lastFilter`.
inline std::string RedRows(char lastFilter = 0) {
  std::string row = std::string(1, '\0');
  for (int x = 0; x < 4; ++x) row += std::string("\xff\x00\x00\xff", 4);
  return row + row + row + lastFilter + row.substr(1);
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
      {"inflating.png",
       [] {
         // 16 x 16, with image data that inflates to 3 GiB.
         PngWriter png(16, 16);
         png.ZeroImageData(std::uint64_t{3} << 30);
         return png.End();
       }(),
       DrawnEmpty},
      {"bad_filter.png",
       [] {
         PngWriter png(4, 4);
         png.ImageData(RedRows(9));
         return png.End();
       }(),
       DrawnEmpty},
      {"damaged_text.png",
       [] {
         PngWriter png(4, 4);
         png.Chunk("tEXt", std::string("Title\0red", 9), true);
         png.ImageData(RedRows());
         return png.End();
       }(),
       Drawn},
  };
}
