#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A moving frame between an object and its parent, such as an anchor point in a panel or a bone of a skeleton.
// It is asked only when somebody needs the object's place in the world.
class Mount {
 public:
  // In the parent's space.
  virtual Pose MountPose() const = 0;

 protected:
  ~Mount() = default;
};

// An object's place in the hierarchy and in space. Local values are relative to the mount, or else to the parent.
class Transform final : public Component {
 public:
  Vec3 localPosition = kZero;
  Quat localRotation = kNoRotation;
  Vec3 localScale = kOne;

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  // The product of the scales up to the root.
  Vec3 WorldScale() const;
  Mat4 LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Vec3 Forward() const { return Rotation() * kForward; }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point) { SetForward(point - Position()); }

  // Null for a root.
  Transform* Parent() const { return parent; }
  // A null parent makes the object a root of the scene it is in. Moving under an inactive parent deactivates it.
  void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
  Transform& Root();
  bool IsDescendantOf(const Transform& ancestor) const;

  // A snapshot, so children may come and go while it is walked.
  std::vector<Ref<Transform>> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
  int SiblingIndex() const;

  // `mount` is a component of the same object.
  void SetMount(const Mount* newMount) { mount = newMount; }

 private:
  friend class SceneObject;
  friend class World;

  Pose PoseInParent() const;

  Transform* parent = nullptr;
  std::vector<Transform*> children;
  const Mount* mount = nullptr;
};

}  // namespace engine
