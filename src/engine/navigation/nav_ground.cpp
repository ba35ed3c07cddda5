/*
 * Bakes a level outline with holes into a Detour mesh. LayCells marks the grid cells whose centres
 * are inside the outline and outside the holes, Recast shrinks that area by the agent's radius and
 * turns it into regions, contours and polygons, and Load hands the polygons to Detour. The stages
 * build on one another, so their order is fixed, and a failing one ends the bake with an
 * exception.
 */
#include "engine/navigation/nav_ground.h"

#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/common.hpp>

#include "engine/core/owned.h"

namespace engine {
namespace {

constexpr float kCell = 0.25f;
constexpr float kWidestGround = 1000;
// The rest are in cells.
constexpr int kHeadroom = 4;
// A cell covers 0.0625 square units, so these 16 cells make 1 and the 400 below make 25. Isolated
// regions under the first size vanish; those under the second are merged with a neighbour where
// possible.
constexpr int kSmallestRegion = 16;
constexpr int kMergedRegion = 400;
constexpr int kLongestEdge = 48;
constexpr float kEdgeError = 1;

void Require(bool isDone) {
  if (!isDone) throw std::runtime_error("the navigation mesh could not be baked");
}

// Counts the edges that cross to the right of the point; an odd count means inside. Only edges
// whose ends lie on different sides of the point's y are tested, so the division does not meet a
// zero.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
  bool isInside = false;
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    const bool straddles = (from.y > point.y) != (to.y > point.y);
    if (straddles && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
    from = to;
  }
  return isInside;
}

bool Covers(const NavGround::Hole& hole, Vec2 point) {
  // A hole counts as wide enough to cover a cell's centre wherever it passes, however thin it is.
  constexpr float kNarrowest = kCell * 0.75f;
  Vec2 local;
  for (int i = 0; i < 2; ++i) {
    const float length = glm::length(hole.halfAxes[i]);
    // The offset as a share of the half axis: 1 unit along a length of 2 gives 2 / (2 * 2) = 0.5,
    // and 1 is the rim. The least half width of 0.1875 makes a strip 0.375 wide, more than a
    // cell's diagonal of 0.354.
    local[i] = std::abs(glm::dot(point - hole.center, hole.halfAxes[i])) / (length * std::max(length, kNarrowest));
  }
  return hole.isRound ? glm::dot(local, local) <= 1 : local.x <= 1 && local.y <= 1;
}

// The ground is level, so its cells are laid directly. Those under a hole are left out, and cannot become islands.
void LayCells(const NavGround& ground, rcContext& context, rcHeightfield& field) {
  Vec2 low = ground.outline.front(), high = low;
  for (const Vec2 corner : ground.outline) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  Require(high.x - low.x <= kWidestGround && high.y - low.y <= kWidestGround);
  const float lowest[] = {low.x, -kCell, low.y}, highest[] = {high.x, 1, high.y};
  int width = 0, depth = 0;
  rcCalcGridSize(lowest, highest, kCell, &width, &depth);
  Require(width > 0 && depth > 0 && rcCreateHeightfield(&context, field, width, depth, lowest, highest, kCell, kCell));

  std::vector<NavGround::Hole> holesInRow;
  for (int z = 0; z < depth; ++z) {
    const float rowZ = low.y + (static_cast<float>(z) + 0.5f) * kCell;
    holesInRow.clear();
    for (const NavGround::Hole& hole : ground.holes) {
      // The hole's extent across the rows, with two cells more to make room for the widening in
      // Covers.
      const float reach = std::abs(hole.halfAxes[0].y) + std::abs(hole.halfAxes[1].y) + 2 * kCell;
      if (std::abs(rowZ - hole.center.y) <= reach) holesInRow.push_back(hole);
    }
    for (int x = 0; x < width; ++x) {
      const Vec2 point{low.x + (static_cast<float>(x) + 0.5f) * kCell, rowZ};
      if (!Encloses(ground.outline, point)) continue;
      if (std::ranges::any_of(holesInRow, [&](const auto& hole) { return Covers(hole, point); })) continue;
      // The span fills the lowest layer, from -0.25 to 0, so the walkable top is at height 0.
      Require(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
    }
  }
}

void Load(rcPolyMesh& polygons, dtNavMesh& mesh) {
  if (polygons.npolys == 0) throw std::runtime_error("the navigation surface leaves nowhere to walk");
  // Detour's default filter passes over polygons without flags.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.cs = params.ch = params.walkableClimb = kCell;
  params.buildBvTree = true;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  // With this flag the mesh owns `data` and frees it.
  Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

void NavGround::BakeInto(dtNavMesh& mesh) const {
  Require(outline.size() >= 3);
  rcContext context(false);
  const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
  const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
  const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());

  Require(field && open && contours && polygons);
  LayCells(*this, context, *field);
  Require(rcBuildCompactHeightfield(&context, kHeadroom, 1, *field, *open));
  // Rounded up to whole cells: a radius of 0.6 gives 2.4, so 3 cells or 0.75 units. Searches can
  // then treat the agent as a point.
  Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(agentRadius / kCell)), *open));
  Require(rcBuildDistanceField(&context, *open));
  Require(rcBuildRegions(&context, *open, 0, kSmallestRegion, kMergedRegion));
  Require(rcBuildContours(&context, *open, kEdgeError, kLongestEdge, *contours));
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  Load(*polygons, mesh);
}

}  // namespace engine
