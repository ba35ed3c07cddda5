#include "engine/platform/application.h"

// animation

// audio

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"

// render

// ui

namespace engine {

void AddEngineTypes([[maybe_unused]] ComponentTypes& types) {
  // animation

  // audio

  types.Add<NavMeshSurface, NavObstacle, NavMeshAgent>();

  types.Add<SphereCollider, BoxCollider, CapsuleCollider, Rigidbody, ConstantForce, CharacterJoint>();

  // render

  // ui
}

}  // namespace engine
