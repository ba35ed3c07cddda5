#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A seeded generator that gives the same numbers on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  int Range(int min, int maxExclusive);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t state;
};

// The application's one source of randomness.
class Random {
 public:
  static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
  static RandomStream& Stream();

  // In [0, 1).
  static float Value() { return Stream().Value(); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  // `min` when the range is empty.
  static int Range(int min, int maxExclusive) { return Stream().Range(min, maxExclusive); }
  static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

  // Throws when `items` is empty.
  template <class T>
  static const T& Pick(const std::vector<T>& items) {
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
  }

  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }
};

}  // namespace engine
