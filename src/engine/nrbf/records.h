/*
 * Gives the stream's records, type codes and header numbers their exact values; the writer copies
 * them out as raw memory, so the underlying type of each is also its width in the stream.
 */
#pragma once

#include <bit>
#include <cstdint>

// The format's codes, shared by its reader and its writer.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are.");

enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

// The values follow from the order, with Primitive as 0 and PrimitiveArray as 7, so an entry put
// in the middle would renumber those after it.
enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// These are 32 bits wide because the stream header holds four bytes for each.
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr const char* kStringType = "System.String";

}  // namespace engine::nrbf
