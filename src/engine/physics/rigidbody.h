#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/roster.h"

namespace engine {

class ConstantForce;

// `Force` and `Acceleration` act over the next step; the other two at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Moves its object, with the colliders on that object as its shape. Setting the transform teleports it.
class Rigidbody final : public Component, public RosterMember<Rigidbody> {
 public:
  enum class Motion {
    // Kinematic, or with every collider disabled. Costs nothing.
    None,
    // With no solid collider: follows its exact path every frame, and sweeps its triggers along it.
    Flying,
    // Bounces and rolls on the solid colliders that have no body, and on other tumbling bodies.
    Tumbling
  };

  float mass = 1;
  bool useGravity = true;
  // These act only while tumbling. Drags are rates of decay, per second.
  float drag = 0;
  float angularDrag = 0.05f;
  float friction = 0.6f;
  float bounciness = 0;
  // Shows a tumbling body between its last two steps.
  bool interpolate = true;

  // Both are cleared when the body turns kinematic or is disabled.
  Vec3 velocity = kZero;
  // Radians a second.
  Vec3 angularVelocity = kZero;

  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool kinematic);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  Motion CurrentMotion() const { return motion; }
  const std::vector<Ref<Collider>>& Colliders() const { return colliders; }

  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class ConstantForce;
  friend class Dynamics;
  friend class Flights;
  friend class Tumbler;

  void Adopt(Collider& collider);
  Motion DueMotion() const;
  void RefreshMotion();
  void Halt();
  // Of gravity and the constant force.
  Vec3 Acceleration() const;

  std::vector<Ref<Collider>> colliders;
  Ref<ConstantForce> constantForce;
  // The change of velocity that the next step begins with.
  Vec3 pendingPush = kZero;
  Motion motion = Motion::None;
  // Its place among the tumbling bodies. The roster holds the flying ones.
  int slot = -1;
  bool isKinematic = false;
  bool isInWorld = false;
};

// Pushes the body on the same object for as long as it is enabled.
class ConstantForce final : public Component {
 public:
  // In world space.
  Vec3 force = kZero;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
