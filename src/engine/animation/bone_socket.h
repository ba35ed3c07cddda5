#pragma once

#include <string>

#include "engine/scene/transform.h"

namespace engine {

class Animator;

// Hangs its object on a bone. The object is a direct child of the animator's, and its local pose counts from the bone.
class BoneSocket final : public Component, public Mount {
 public:
  std::string bone;
  // While the animator is disabled, the bone and what hangs from it follow this object: a part of a ragdoll.
  // Enabling the animator again puts the object back on its bone.
  bool drivesBone = false;

  Pose MountPose() const override;

  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Throws unless the parent has an animator whose model has the bone.
  Animator& FindAnimator() const;

  Ref<Animator> animator;
  int boneIndex = -1;
};

}  // namespace engine
