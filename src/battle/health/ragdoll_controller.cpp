/*
 * Switches a body between animator and physics. `OnDie` works out the direction of the push, and
 * `DoRagdoll` stops the animator, resets the bones, turns the simulation on and pushes one bone.
 * The same method with `false` undoes this at creation and on disabling, so a reused body starts
 * under its animator.
 */
#include "battle/health/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

// The body starts its fall clear of the ground.
constexpr float kLift = 0.5f;

}  // namespace

void RagdollController::Describe(Fields& fields) {
  fields("force", force);
  fields("characterTransform", characterTransform).Required();
  fields("anim", anim).Required();
  fields("rigids", rigids);
  fields("cols", cols);
  fields("joints", joints);
  fields("rigidIndexs", rigidIndexs);
}

void RagdollController::OnDie(const MessageAttack& msg) {
  const Vec3 position = Flat(characterTransform->Position()) + kUp * kLift;
  characterTransform->SetPosition(position);
  Vec3 origin = position;
  // The blast point takes precedence over the attacker, so a body flies away from the explosion
  // and not from whoever caused it.
  if (msg.IsExplosion()) {
    origin = msg.explosionPos;
  } else if (msg.attacker) {
    origin = msg.attacker->GetTransform().Position();
  }
  DoRagdoll(true, Normalized(position - origin), msg.IsExplosion());
}

void RagdollController::DoRagdoll(bool active, Vec3 forward, bool explosion) {
  // Empty entries go first, so the loops below need no null check. `rigidIndexs` therefore counts
  // in the shortened list.
  std::erase(rigids, nullptr);
  anim->SetEnabled(!active);
  for (const Ref<Rigidbody>& bone : rigids) {
    bone->GetTransform().localPosition = kZero;
    bone->GetTransform().localRotation = kNoRotation;
    // Speed from an earlier fall must not carry over into the next.
    bone->velocity = kZero;
    bone->interpolate = bone->useGravity = active;
  }
  SetSimulated(active);
  // The push comes after `SetSimulated`, because forces do not move a kinematic body.
  if (active && !rigidIndexs.empty()) Push(forward, explosion);
}

void RagdollController::SetSimulated(bool isSimulated) {
  for (const Ref<Collider>& collider : cols) {
    if (collider) collider->SetEnabled(isSimulated);
  }
  for (const Ref<CharacterJoint>& joint : joints) {
    if (joint) joint->enableCollision = isSimulated;
  }
  for (const Ref<Rigidbody>& bone : rigids) bone->SetKinematic(!isSimulated);
}

void RagdollController::Push(Vec3 forward, bool explosion) {
  const auto bone = static_cast<std::size_t>(Random::Pick(rigidIndexs));
  const float away = 1 + Random::Value();
  // With a force of 20 and both rolls at 0.5, the bone gets 30 away and 10 up, or 25 up in an
  // explosion.
  const float upward = (explosion ? 1 : 0.25f) + 0.5f * Random::Value();
  // An index outside the list gives no push; a negative one becomes huge in the cast and fails the
  // same test. `VelocityChange` ignores the bone's mass.
  if (bone < rigids.size()) rigids[bone]->AddForce(force * (away * forward + upward * kUp), ForceMode::VelocityChange);
}
