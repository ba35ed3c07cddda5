/*
 * Turns world shapes into Bullet shapes and finds the pose at which they stand. A lone shape is
 * used directly, while several become children of a compound that is stored last, where Whole
 * looks for it.
 */
#include "engine/physics/solid.h"

#include <glm/common.hpp>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// Bullet cannot simulate what has no thickness.
constexpr float kThinnest = 0.005f;

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  if (shape.isBox) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfSize, kThinnest)));
  const float radius = std::max(shape.radius, kThinnest);
  if (Near(shape.halfAxis, kZero)) return std::make_unique<btSphereShape>(radius);
  // Bullet measures a capsule's height between the centres of its caps, so a half axis of length
  // 0.5 gives 1, whatever the radius.
  return std::make_unique<btCapsuleShape>(radius, 2 * Length(shape.halfAxis));
}

btTransform PoseOf(const Shape& shape) {
  const Vec3 axis = Normalized(shape.halfAxis);
  // Bullet's capsule lies along y and is round about it, so any turn that takes y to the axis will
  // do. Boxes and spheres have no axis and keep their rotation.
  const btQuaternion turn = axis == kZero ? ToBullet(shape.rotation) : shortestArcQuat({0, 1, 0}, ToBullet(axis));
  return btTransform(turn, ToBullet(shape.center));
}

}  // namespace

// Needs at least one shape.
Solid::Solid(const std::vector<Shape>& worldShapes) : pose(PoseOf(worldShapes.front())) {
  Vec3 sum = kZero;
  for (const Shape& shape : worldShapes) {
    shapes.push_back(MakeShape(shape));
    sum += shape.center;
  }
  if (worldShapes.size() == 1) return;

  // The plain mean of the centres, whatever the sizes: centres at x = 0 and x = 2 give 1.
  pose.setOrigin(ToBullet(sum / static_cast<float>(worldShapes.size())));
  auto compound = std::make_unique<btCompoundShape>(false);
  for (std::size_t i = 0; i < worldShapes.size(); ++i) {
    // The compound holds bare pointers; `shapes` owns the children and must keep them as long as
    // the compound is used.
    compound->addChildShape(pose.inverseTimes(PoseOf(worldShapes[i])), shapes[i].get());
  }
  shapes.push_back(std::move(compound));
}

}  // namespace engine
