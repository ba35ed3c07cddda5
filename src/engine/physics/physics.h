#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

inline const Vec3 kGravity{0, -9.81f, 0};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  float distance = 0;
};

// The queries see every enabled collider, triggers included, where it is and on the layer it has at this moment.
class Physics {
 public:
  // In order of creation.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

  // The nearest hit. A collider that holds `origin` is not hit.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers = LayerMask::All());

  // One fixed step: moves the tumbling bodies, then reports what entered and left the triggers.
  static void Step();

  // Once a frame, after its steps: places the tumbling bodies and moves the flying ones, reporting what they meet.
  // `unsteppedTime` is the game time since the last step.
  static void FinishFrame(float unsteppedTime);
};

}  // namespace engine
