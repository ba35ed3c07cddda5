#pragma once

#include "battle/messages.h"

namespace engine {
class Animator;
class CharacterJoint;
class Rigidbody;
}  // namespace engine

// Hands a dead body's skeleton from the animator to physics, with a push away from what killed it.
class RagdollController final : public engine::Component {
 public:
  void OnDie(const MessageAttack& msg);
  void DoRagdoll(bool active, Vec3 forward = engine::kZero, bool explosion = false);
  // Freezes the body as it lies, so that it can sink through the ground.
  void OnRecycleHandle() { SetSimulated(false); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { DoRagdoll(false); }
  void OnDisable() override { DoRagdoll(false); }

 private:
  void SetSimulated(bool isSimulated);
  void Push(Vec3 forward, bool explosion);

  float force = 20;
  Ref<Transform> characterTransform;
  Ref<engine::Animator> anim;
  std::vector<Ref<engine::Rigidbody>> rigids;
  std::vector<Ref<engine::Collider>> cols;
  std::vector<Ref<engine::CharacterJoint>> joints;
  // The bones, one of which takes the push.
  std::vector<int> rigidIndexs{0, 5, 8};
};
