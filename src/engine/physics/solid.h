#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape.h"

namespace engine {

// One or more shapes as a single Bullet shape.
struct Solid {
  explicit Solid(const std::vector<Shape>& worldShapes);

  btCollisionShape* Whole() const { return shapes.back().get(); }

  // Where the whole stands in the world; its origin is the centre of mass.
  btTransform pose;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

}  // namespace engine
