#pragma once

#include <vector>

#include "engine/prelude.h"

// What a player makes of the arena at one glance. All points are on the ground.
struct BattleSight {
  struct Fighter {
    Vec3 position;
    Vec3 velocity;
    float reach;
    bool isMelee;
  };

  struct Blast {
    Vec3 position;
    float radius;
  };

  static BattleSight Glance();

  Vec3 centre = engine::kZero;
  // From the centre to the outermost soldiers.
  float squadRadius = 0;
  // How far from the centre most of the squad can hit.
  float squadReach = 0;
  bool isShooting = false;

  std::vector<Fighter> fighters{};
  // The marks of the shells that are on their way.
  std::vector<Blast> blasts{};
  // Bonus targets.
  std::vector<Vec3> runners{};
  std::vector<Vec3> chests{};
  std::vector<Vec3> recruits{};
  std::vector<Vec3> coins{};
  // The nearest points of the triggers that still hold enemies back.
  std::vector<Vec3> ambushes{};
};
