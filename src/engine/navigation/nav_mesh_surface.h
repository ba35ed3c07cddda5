#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

// The walkable ground of a scene, baked when enabled together with the active obstacles on and below its object.
class NavMeshSurface final : public Component {
 public:
  // A simple polygon of [x, z] points in the object's space.
  std::vector<Vec2> outline;
  // How far agents keep from the outline and the obstacles.
  float agentRadius = 0.35f;

  // A fresh mesh. Works on a template or an inert scene too. Throws when nothing is walkable.
  std::unique_ptr<NavMesh> Bake() const;

  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<NavMesh> mesh;
};

// A hole in the surface above it: a rectangle or a circle that follows the transform's rotation and scale.
class NavObstacle final : public Component {
 public:
  // Along x and z.
  Vec2 size{0, 0};
  float radius = 0;

  void Describe(Fields& fields) override;
  void Validate() const override;
};

}  // namespace engine
