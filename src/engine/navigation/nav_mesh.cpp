/*
 * Answers questions about a baked mesh, such as the nearest point, the corners of a way or whether
 * the line to a point is clear. Locate ties a world point to a polygon, and the resulting Place is
 * what the searches start from. Points are flattened on the way, as the ground is level.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/core/service.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/navigation.h"

namespace engine {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kLongestWay = 512;
constexpr int kMostCorners = 64;

}  // namespace

// `way` is a buffer that each FindWay overwrites, even from const methods, so searches on one mesh
// must not overlap.
struct NavMesh::Queries {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  // The polygons of the last way found.
  dtPolyRef way[kLongestWay];
  int wayLength = 0;

  // Whether the way gets there.
  bool FindWay(const Place& from, const Place& to) {
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, way, &wayLength, kLongestWay);
    // When the goal is cut off, Detour gives a way to the polygon nearest to it, so the last
    // polygon has to be compared. A way cut short at 512 polygons fails too.
    return wayLength > 0 && way[wayLength - 1] == to.polygon;
  }
};

const NavMesh* NavMesh::Current() { return Service<Navigation>().Mesh(); }

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
  const NavMesh* mesh = Current();
  return mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
}

NavMesh::NavMesh(const NavGround& ground) : queries(std::make_unique<Queries>()) {
  ground.BakeInto(queries->mesh);
  // The query keeps a pointer to the mesh, so the mesh must stay where it is.
  if (dtStatusFailed(queries->query.init(&queries->mesh, kSearchNodes))) throw std::bad_alloc();
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float maxDistance) const {
  const std::optional<Place> place = Locate(point, maxDistance);
  if (!place || Distance(place->position, point) > maxDistance) return std::nullopt;
  return place->position;
}

bool NavMesh::CanReach(Vec3 from, Vec3 to, float tolerance) const {
  const std::optional<Place> start = Locate(from, tolerance), end = Locate(to, tolerance);
  return start && end && queries->FindWay(*start, *end);
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 point, float maxDistance) const {
  point = Flat(point);
  if (!std::isfinite(Length(point))) return std::nullopt;
  // Most points are on or near the mesh, and a small search is far cheaper than a wide one.
  constexpr float kWidestSearch = 4096;
  maxDistance = std::min(maxDistance, kWidestSearch);
  // With a limit of 10 the reaches are 1, 4 and 10.
  for (float reach = 1;; reach *= 4) {
    reach = std::min(reach, maxDistance);
    const Vec3 extents{reach, 1, reach};
    Place place;
    queries->query.findNearestPoly(&point.x, &extents.x, &queries->filter, &place.polygon, &place.position.x);
    place.position.y = 0;
    // A hit in the box's corner can be farther than `reach` while a nearer point lies just outside
    // the box, so it sends the search on.
    if (place.polygon && Distance(place.position, point) <= reach) return place;
    if (!(reach < maxDistance)) return std::nullopt;
  }
}

bool NavMesh::IsClear(const Place& from, Vec3 to) const {
  // A point on an edge is in sight although the ray ends against that edge.
  constexpr float kEdgeSlack = 0.01f;
  dtRaycastHit hit{};
  queries->query.raycast(from.polygon, &from.position.x, &to.x, &queries->filter, 0, &hit);
  // A hit at t = 0.999 over 5 units leaves 0.005, which counts as clear.
  return hit.t >= 1 || (1 - hit.t) * Distance(from.position, to) < kEdgeSlack;
}

void NavMesh::FindWay(const Place& from, const Place& to, std::vector<Vec3>& corners) const {
  queries->FindWay(from, to);
  Vec3 points[kMostCorners];
  int count = 0;
  queries->query.findStraightPath(&from.position.x, &to.position.x, queries->way, queries->wayLength, &points[0].x,
                                  nullptr, nullptr, &count, kMostCorners);
  // The corners are stored backwards, so the next one is at the back and is cheap to remove. For a
  // goal out of reach they lead as far as the way goes.
  corners.clear();
  // The first point is the start.
  for (int i = count - 1; i > 0; --i) corners.push_back(Flat(points[i]));
}

NavMesh::Place NavMesh::Slide(const Place& from, Vec3 to) const {
  constexpr int kMostCrossed = 48;
  dtPolyRef crossed[kMostCrossed];
  int count = 0;
  Vec3 end = from.position;
  queries->query.moveAlongSurface(from.polygon, &from.position.x, &to.x, &queries->filter, &end.x, crossed, &count,
                                  kMostCrossed);
  // The last polygon crossed holds the end point; without one the place stays as it was.
  return count > 0 ? Place{Flat(end), crossed[count - 1]} : from;
}

}  // namespace engine
