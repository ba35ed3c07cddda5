/*
 * Draws numbers from a 64-bit state that moves on by a fixed step, so equal states give equal
 * sequences.
 */
#include "engine/core/random.h"

#include "engine/core/static.h"

namespace engine {
namespace {

Static<RandomStream> shared;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the result never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, since the span from the lowest int to the highest overflows int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
  // Points outside the circle are drawn again, which keeps the rest evenly spread.
  for (;;) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Stream() { return shared; }

}  // namespace engine
