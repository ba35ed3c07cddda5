/*
 * Turns an outline and the obstacles below it into a mesh and lends that mesh to `Navigation`
 * while the surface is enabled. Everything is brought into world space and seen from above before
 * baking, so later moves of the transforms do not change a baked mesh.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/content/fields.h"
#include "engine/core/service.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/navigation.h"

namespace engine {
namespace {

Vec2 FromAbove(const Transform& transform, Vec2 local) {
  const Vec3 world = transform.TransformPoint({local.x, 0, local.y});
  return {world.x, world.z};
}

NavGround::Hole HoleOf(const NavObstacle& obstacle) {
  const Transform& transform = obstacle.GetTransform();
  const bool isRound = obstacle.radius > 0;
  const Vec2 half = isRound ? Vec2(obstacle.radius) : obstacle.size * 0.5f;
  const Vec2 center = FromAbove(transform, {0, 0});
  // Subtracting the center cancels the transform's translation and leaves two half axes that carry
  // its rotation and scale.
  return {center, {FromAbove(transform, {half.x, 0}) - center, FromAbove(transform, {0, half.y}) - center}, isRound};
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshSurface::Bake() const {
  NavGround ground;
  ground.agentRadius = agentRadius;
  for (const Vec2 corner : outline) ground.outline.push_back(FromAbove(GetTransform(), corner));
  for (const Ref<NavObstacle>& obstacle : Object().GetComponentsInChildren<NavObstacle>()) {
    if (obstacle->IsEnabled()) ground.holes.push_back(HoleOf(*obstacle));
  }
  return std::make_unique<NavMesh>(ground);
}

void NavMeshSurface::Describe(Fields& fields) {
  fields("outline", outline).Required();
  fields("agentRadius", agentRadius);
}

void NavMeshSurface::Validate() const {
  if (outline.size() < 3) throw std::invalid_argument("outline needs at least three points");
  if (agentRadius < 0 || agentRadius > 10) throw std::invalid_argument("agentRadius must be from 0 to 10");
}

void NavMeshSurface::OnEnable() {
  // Baked before it is added: if this throws, nothing has been registered and `mesh` stays null,
  // which `OnDisable` allows for.
  mesh = Bake();
  Service<Navigation>().Add(*mesh);
}

void NavMeshSurface::OnDisable() {
  // `Navigation` holds a bare pointer, so it must let go before the mesh is destroyed.
  if (mesh) Service<Navigation>().Remove(*mesh);
  mesh = nullptr;
}

void NavObstacle::Describe(Fields& fields) {
  fields("size", size);
  fields("radius", radius);
}

void NavObstacle::Validate() const {
  // Throws when both are given and also when neither is, as with the defaults.
  if ((size.x > 0 && size.y > 0) == (radius > 0)) throw std::invalid_argument("give either a size or a radius");
}

}  // namespace engine
