#pragma once

#include "engine/physics/character_joint.h"
#include "engine/physics/solid.h"
#include "engine/scene/layers.h"

namespace engine {

// A tumbling `Rigidbody` inside Bullet, and the traffic between the two.
class Tumbler {
 public:
  Tumbler(Rigidbody& owner, btDynamicsWorld& world);
  Tumbler(const Tumbler&) = delete;
  ~Tumbler();

  // Takes over what the game has set since the last step.
  void BeginStep();
  void EndStep();
  // Puts the transform `fraction` of the way through the last step.
  void Show(float fraction);
  void Wake() { body.activate(); }

  // The body that its joint asks for, or null.
  Rigidbody* WantedPartner() const;
  Tumbler* Partner() const { return partner; }
  // Null lets go.
  void JoinTo(Tumbler* other);
  // Evens out, keeping their momentum, a difference in speed from its partner that would tear the joint open within
  // one step. False when there is none.
  bool ShareJolt();

 private:
  btTransform ObjectPose() const;
  void FollowTeleport();
  void ReadTransform();
  void Enter();

  Rigidbody& owner;
  btDynamicsWorld& world;
  Solid solid;
  btRigidBody body;
  Layer layer;
  // The object's pose in the space of `body`.
  btTransform objectInBody;
  // The object's world pose before and after the last step.
  Pose before, after;

  // The object's mount is costly to ask, and stands still while the body tumbles; so it is worked out once.
  Pose mount;
  // What was last written, to tell when the game has set something else.
  const Transform* shownParent = nullptr;
  Pose shown;
  Vec3 velocity = kZero, angularVelocity = kZero, acceleration = kZero;

  Ref<CharacterJoint> joint;
  Tumbler* partner = nullptr;
  std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace engine
