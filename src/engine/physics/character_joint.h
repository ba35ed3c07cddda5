#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

// A ball joint that holds the body on its object to another while both tumble. Its fields are read, and its rest pose
// is taken, at the first step in which they do.
class CharacterJoint final : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  // The pivot, in the own object's space.
  Vec3 anchor = kZero;
  // What the limb twists about, in the own object's space. Zero means from the pivot to the body's centre.
  Vec3 axis = kZero;
  // Degrees to either side of the rest pose.
  float swingLimit = 45;
  float twistLimit = 20;
  // Whether the two bodies collide, given that their layers meet.
  bool enableCollision = false;

  void Describe(Fields& fields) override;
};

}  // namespace engine
