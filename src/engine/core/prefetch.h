#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Drawing a frame empties the processor's caches, so a pass over hundreds of scattered objects would wait for memory
// at each of them. Such a pass asks for the objects this many places ahead, and for what those point at half as far.
inline constexpr std::size_t kFetchAhead = 8;

// A hint only, which may be null.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object, std::size_t bytes = sizeof(T)) {
  constexpr std::size_t kCacheLine = 64;
  if (!object) return;
  const char* start = reinterpret_cast<const char*>(object);
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
  __builtin_prefetch(start + bytes - 1);
}

// The pointer at `index`, or null past the end.
template <class Pointer>
Pointer PeekAt(const std::vector<Pointer>& items, std::size_t index) {
  return index < items.size() ? items[index] : nullptr;
}

}  // namespace engine
