#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct NavGround;

// Where agents can walk: level ground at height 0.
class NavMesh {
 public:
  // A point on the mesh and the polygon that holds it.
  struct Place {
    Vec3 position = kZero;
    std::uint32_t polygon = 0;
  };

  // The mesh of the surface that was enabled last, or null.
  static const NavMesh* Current();
  // `Nearest` on the current mesh; nothing when there is none.
  static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

  // Throws when `ground` leaves nowhere to walk.
  explicit NavMesh(const NavGround& ground);
  ~NavMesh();

  std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;
  // Whether both points lie within `tolerance` of the mesh, heights aside, and a way leads from one to the other.
  bool CanReach(Vec3 from, Vec3 to, float tolerance = 1) const;

  // `Nearest`, heights aside.
  std::optional<Place> Locate(Vec3 point, float maxDistance) const;
  bool IsClear(const Place& from, Vec3 to) const;
  // The corners of the way, the last first. It ends as near as it can when `to` cannot be reached.
  void FindWay(const Place& from, const Place& to, std::vector<Vec3>& corners) const;
  // Where a short move ends, sliding along the edges that it meets.
  Place Slide(const Place& from, Vec3 to) const;

 private:
  struct Queries;
  std::unique_ptr<Queries> queries;
};

}  // namespace engine
