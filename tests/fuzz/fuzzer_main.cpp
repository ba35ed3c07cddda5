#include <cstddef>
#include <cstdint>

#include "readers.h"

// Compiled once for each fuzzer, with READER naming its function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  READER({reinterpret_cast<const char*>(data), size});
  return 0;
}
