#pragma once

#include <vector>

#include "engine/core/math.h"

class dtNavMesh;

namespace engine {

// What a mesh is baked from, seen from above: every point is a world [x, z].
struct NavGround {
  struct Hole {
    Vec2 center;
    // From the centre to the middle of two neighbouring sides.
    Vec2 halfAxes[2];
    bool isRound;
  };

  std::vector<Vec2> outline;
  std::vector<Hole> holes;
  float agentRadius = 0;

  // Throws when nothing is walkable.
  void BakeInto(dtNavMesh& mesh) const;
};

}  // namespace engine
