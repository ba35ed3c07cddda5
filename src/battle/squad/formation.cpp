/*
 * Turns the squad upgrade into soldiers per level, and a number of slots into positions on
 * concentric rings around the origin. `SlotPositions` asks `RingLevel` how many rings to fill, and
 * fills them from the inside out.
 */
#include "battle/squad/formation.h"

#include <numeric>
#include <ranges>

namespace Formation {
namespace {

static_assert(std::accumulate(childCounts.begin(), childCounts.end(), 0) == sumOfChildren);

constexpr int kFewestForRings = 5;
constexpr float kSmallRingShare = 0.75f;

// The first slot stands straight ahead.
void AddRing(std::vector<Vec3>& positions, int slots, float distance) {
  // Four slots at distance 1.5 stand at z 1.5, x -1.5, z -1.5 and x 1.5. With no slots the
  // division is never reached.
  for (int slot = 0; slot < slots; ++slot) {
    const float angle = (90 + 360 * static_cast<float>(slot) / static_cast<float>(slots)) * engine::kDegToRad;
    positions.emplace_back(std::cos(angle) * distance, 0, std::sin(angle) * distance);
  }
}

}  // namespace

std::array<int, kLevels> SoldiersByLevel(int upgradeSquad, int allyPerLevel) {
  std::array<int, kLevels> counts{};
  int rest = std::max(upgradeSquad, 0);
  // `allyPerLevel` must not be 0. With 3, an upgrade of 47 gives 2, 0, 2 and 1, worth 2 + 0 + 18 +
  // 27.
  for (int level = 0; level < kLevels - 1; ++level, rest /= allyPerLevel) counts[level] = rest % allyPerLevel;
  counts.back() = rest;

  int room = sumOfChildren;
  for (int& count : counts | std::views::reverse) {
    count = std::min(count, room);
    room -= count;
  }
  return counts;
}

int RingLevel(int slots) {
  if (slots < kFewestForRings) return 0;
  // Compares with each ring's own capacity, not the running total. For 20 slots it finds 1, 8 and
  // 15 outgrown and returns 4; the first three rings take 1, 8 and 11, and the fourth gets none.
  const auto outgrown = std::ranges::count_if(childCounts, [slots](int capacity) { return capacity < slots; });
  return static_cast<int>(std::min(1 + outgrown, std::ssize(childCounts)));
}

std::vector<Vec3> SlotPositions(int slots, float ringSpacing) {
  std::vector<Vec3> positions;
  if (slots < kFewestForRings) AddRing(positions, slots, ringSpacing * kSmallRingShare);
  for (int ring = 0; ring < RingLevel(slots); ++ring) {
    const int left = slots - static_cast<int>(positions.size());
    AddRing(positions, std::min(childCounts[ring], left), ringSpacing * static_cast<float>(ring));
  }
  return positions;
}

}  // namespace Formation
