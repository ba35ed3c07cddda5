#pragma once

#include "battle/unit_type.h"
#include "engine/prelude.h"

class Character;

// What the placers of units and pickups share.
namespace Placement {

// A unit from the pool under `parent`, at this local position and facing the way the squad comes from.
Character& PlaceFacingBack(const Ref<Character>& prefab, Transform& parent, Vec3 localPosition);

// A random point of a level disc of radius `maxDistance` - `minDistance`, whose centre lies `minDistance` along x and
// z.
Vec3 RandomOffset(float minDistance, float maxDistance);

// Waits until the battle is in play and has room for another enemy.
engine::Routine AwaitRoom();

// Recycles the live copies of the templates, and a frame later removes their pools.
engine::Routine RemovePools(std::vector<Ref<Character>> prefabs);

// Those of `points` that are set and active.
std::vector<Ref<Transform>> ActivePoints(const std::vector<Ref<Transform>>& points);

}  // namespace Placement

// An entry that names its creep by kind, so that the theme decides the look.
struct ThemedCreep {
  UnitType unitType = UnitType::None;

  // Null when the theme has no such kind.
  Ref<Character> CreepPrefab() const;

  template <class Entries>
  static std::vector<Ref<Character>> PrefabsOf(const Entries& entries) {
    std::vector<Ref<Character>> prefabs;
    for (const ThemedCreep& entry : entries) prefabs.push_back(entry.CreepPrefab());
    return prefabs;
  }
};
