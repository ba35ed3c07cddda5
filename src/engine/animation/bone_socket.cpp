/*
 * Mounts an object on a bone of its parent's animator. `OnCreate` looks up the bone, registers the
 * object as its driver if asked to, and sets this socket as the transform's mount; `MountPose`
 * then supplies the bone's pose until `OnDestroy` removes the mount.
 */
#include "engine/animation/bone_socket.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace engine {

void BoneSocket::Describe(Fields& fields) {
  fields("bone", bone).Required();
  fields("drivesBone", drivesBone);
}

Animator& BoneSocket::FindAnimator() const {
  const Transform* parent = GetTransform().Parent();
  const Ref<Animator> found = parent ? parent->GetComponent<Animator>() : nullptr;
  if (!found || !found->model) throw std::runtime_error("a bone socket's parent needs an animator with a model");
  if (found->model->FindBone(bone) < 0) throw std::runtime_error(found->model->name + " has no bone '" + bone + "'");
  return *found;
}

void BoneSocket::Validate() const { FindAnimator(); }

void BoneSocket::OnCreate() {
  animator = FindAnimator();
  boneIndex = animator->model->FindBone(bone);
  if (drivesBone) animator->AddDriver(boneIndex, GetTransform());
  GetTransform().SetMount(this);
}

void BoneSocket::OnDestroy() { GetTransform().SetMount(nullptr); }

Pose BoneSocket::MountPose() const {
  if (!animator) return {};
  // A driving socket asks for the undriven pose, since the driven one can come from this very
  // object.
  return drivesBone ? animator->UndrivenBonePose(boneIndex) : animator->BonePose(boneIndex);
}

}  // namespace engine
