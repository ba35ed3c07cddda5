#pragma once

#include <cstring>

#include "engine/nrbf/nrbf.h"
#include "engine/nrbf/records.h"

namespace engine::nrbf {

// The format's numbers and strings, one after another. Whatever would pass the end throws `FormatError`.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest(bytes) {}

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  std::int32_t Int() { return Read<std::int32_t>(); }
  // An `Int` that may not be negative.
  std::size_t Count();
  std::string_view String();
  Value Primitive(PrimitiveType type);

 private:
  std::string_view Take(std::size_t size);
  std::string Letter();

  std::string_view rest;
};

}  // namespace engine::nrbf
