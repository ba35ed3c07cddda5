#pragma once

#include <array>
#include <vector>

#include "engine/prelude.h"

// The arithmetic of the squad: who is in it, and where each soldier stands.
namespace Formation {

// How many slots each ring holds, from the centre outwards.
inline constexpr std::array<int, 10> childCounts{1, 8, 15, 24, 35, 48, 63, 80, 99, 120};
inline constexpr int sumOfChildren = 493;

inline constexpr int kLevels = 4;

// The number of soldiers of each level: the digits of `upgradeSquad` in base `allyPerLevel`. The top one takes
// all that is left. Those who do not fit into a full squad are left out, the weakest first.
std::array<int, kLevels> SoldiersByLevel(int upgradeSquad, int allyPerLevel);

// The number of rings laid out for so many slots; 0 for a handful, who share one small ring.
int RingLevel(int slots);

// The place of each slot, from the centre. Slots beyond a full squad get none.
std::vector<Vec3> SlotPositions(int slots, float ringSpacing);

}  // namespace Formation
