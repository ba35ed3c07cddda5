/*
 * Decodes the stream's basic values from the front of a shrinking view. Every read goes through
 * `Take`, which checks the size before it hands out bytes, so a length taken from the stream
 * cannot lead past the end. Strings come back as views into the caller's bytes and live no longer
 * than those.
 */
#include "engine/nrbf/byte_reader.h"

#include <algorithm>
#include <limits>

namespace engine::nrbf {

std::string_view ByteReader::Take(std::size_t size) {
  if (size > rest.size()) throw FormatError("the stream ends too early");
  const std::string_view taken = rest.substr(0, size);
  rest.remove_prefix(size);
  return taken;
}

std::size_t ByteReader::Count() {
  const std::int32_t count = Int();
  if (count < 0) throw FormatError("a count is negative");
  return static_cast<std::size_t>(count);
}

// The length comes first, seven bits to a byte, in at most five bytes.
std::string_view ByteReader::String() {
  std::uint64_t length = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint64_t byte = Read<std::uint8_t>();
    // The lowest bits come first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300. A clear top bit
    // marks the last byte.
    length |= (byte & 0x7f) << shift;
    if (byte < 0x80) return Take(length);
  }
  throw FormatError("a string's length is malformed");
}

// One UTF-8 sequence, whose first byte tells its length.
std::string ByteReader::Letter() {
  const auto first = Read<std::uint8_t>();
  // The leading ones count the whole sequence: 0xE2 has three, so two bytes follow. ASCII has
  // none, which the clamp turns from -1 into 0.
  const int followers = std::clamp(std::countl_one(first) - 1, 0, 3);
  return static_cast<char>(first) + std::string(Take(followers));
}

Value ByteReader::Primitive(PrimitiveType type) {
  constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  switch (type) {
    case PrimitiveType::Boolean:
      return Read<std::uint8_t>() != 0;
    case PrimitiveType::Byte:
      return std::int32_t{Read<std::uint8_t>()};
    case PrimitiveType::SByte:
      return std::int32_t{Read<std::int8_t>()};
    case PrimitiveType::Int16:
      return std::int32_t{Read<std::int16_t>()};
    case PrimitiveType::UInt16:
      return std::int32_t{Read<std::uint16_t>()};
    case PrimitiveType::Int32:
      return Int();
    case PrimitiveType::UInt32:
      return std::int64_t{Read<std::uint32_t>()};
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan:
      return Read<std::int64_t>();
    case PrimitiveType::UInt64:
      // Values beyond the signed range become its largest instead of wrapping round to negative
      // ones.
      return static_cast<std::int64_t>(std::min(Read<std::uint64_t>(), kLargest));
    case PrimitiveType::DateTime:
      // Only the low 62 bits are ticks; the two above them tell the kind of date and are dropped.
      return Read<std::int64_t>() & kTicksMask;
    case PrimitiveType::Single:
      return Read<float>();
    case PrimitiveType::Double:
      return Read<double>();
    case PrimitiveType::Char:
      return Letter();
    case PrimitiveType::Decimal:
      return std::string(String());
  }
  throw FormatError("a primitive type is unknown");
}

}  // namespace engine::nrbf
