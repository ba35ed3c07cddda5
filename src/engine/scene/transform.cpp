/*
 * Converts between an object's local space and the world by walking up the parents on every call;
 * no world value is cached. Each step scales, turns and then moves, with an optional mount between
 * object and parent, and the inverse functions undo this in reverse order. Changes of parent go
 * through the `World`, which keeps the links and runs the hooks.
 */
#include "engine/scene/transform.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// A flattened axis has no inverse; whatever lies along it collapses to zero.
Vec3 DivideOrZero(Vec3 v, Vec3 scale) {
  // (6, 4, 2) divided by (2, 0, 1) gives (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : 0;
  return v;
}

}  // namespace

inline Pose Transform::PoseInParent() const {
  if (!mount) return {localPosition, localRotation};
  const Pose frame = mount->MountPose();
  return {frame.position + frame.rotation * localPosition, frame.rotation * localRotation};
}

Vec3 Transform::Position() const {
  const Vec3 position = mount ? PoseInParent().position : localPosition;
  return parent ? parent->TransformPoint(position) : position;
}

void Transform::SetPosition(Vec3 position) {
  // Holds the position in the parent's space first; with a mount, the lines below take it on into
  // the mount's frame.
  localPosition = parent ? parent->InverseTransformPoint(position) : position;
  if (!mount) return;
  const Pose frame = mount->MountPose();
  localPosition = glm::conjugate(frame.rotation) * (localPosition - frame.position);
}

Quat Transform::Rotation() const {
  Quat rotation = PoseInParent().rotation;
  for (const Transform* step = parent; step; step = step->parent) {
    const Quat turn = step->PoseInParent().rotation;
    // Outer turns multiply from the left, as the walk goes from the object up to the root.
    if (turn != kNoRotation) rotation = turn * rotation;
  }
  return rotation;
}

void Transform::SetRotation(Quat rotation) {
  Quat frame = parent ? parent->Rotation() : kNoRotation;
  if (mount) frame = frame * mount->MountPose().rotation;
  // The world rotation is `frame * localRotation`, so the frame is undone from the left. The
  // conjugate is an inverse only for unit quaternions; normalizing keeps rounding errors from
  // building up.
  localRotation = glm::normalize(glm::conjugate(frame) * rotation);
}

// Multiplied axis by axis, whatever the rotations between.
Vec3 Transform::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Mat4 Transform::LocalToWorld() const {
  const Pose pose = PoseInParent();
  if (pose.position == kZero && pose.rotation == kNoRotation && localScale == kOne)
    return parent ? parent->LocalToWorld() : Mat4(1);
  const Mat4 local = Compose(pose.position, pose.rotation, localScale);
  return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  for (const Transform* step = this; step; step = step->parent) {
    const Pose pose = step->PoseInParent();
    // With scale 2 and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0) and then (7, 0,
    // 0).
    local *= step->localScale;
    // Most ancestors are plain containers that never turn.
    if (pose.rotation != kNoRotation) local = pose.rotation * local;
    local += pose.position;
  }
  return local;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Pose pose = PoseInParent();
  // The outermost ancestor is undone first, then this object's move, turn and scale.
  Vec3 local = (parent ? parent->InverseTransformPoint(world) : world) - pose.position;
  if (pose.rotation != kNoRotation) local = glm::conjugate(pose.rotation) * local;
  return localScale == kOne ? local : DivideOrZero(local, localScale);
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
  Transform* next = newParent.Get();
  if (next == parent || Object().isDying) return;
  // A cycle would keep every walk up the parents from ending.
  if (next && (next == this || next->IsDescendantOf(*this))) {
    throw std::logic_error("'" + Name() + "' cannot be put below itself");
  }
  // World values must be read before `Relink` changes the parents they derive from.
  const Pose pose = keepWorldPose ? Pose{Position(), Rotation()} : Pose{};
  const Vec3 scale = WorldScale();
  World& world = World::Get();
  // `SceneOf` is evaluated before the unlinking, while the root still knows its scene.
  world.Relink(*this, next, world.SceneOf(Object()));
  if (keepWorldPose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3.
    localScale = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
  }
  // Hooks come last, so they see the new parent and the final pose.
  world.RefreshActivation({&Object()});
  world.NotifyAncestryChanged(Object());
}

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

bool Transform::IsDescendantOf(const Transform& ancestor) const {
  return parent && (parent == &ancestor || parent->IsDescendantOf(ancestor));
}

std::vector<Ref<Transform>> Transform::Children() const { return {children.begin(), children.end()}; }

int Transform::SiblingIndex() const {
  if (parent) return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
  // Only roots have `scene` set, which is why the parent is tried first.
  const std::vector<SceneObject*>& roots = Object().scene->roots;
  return static_cast<int>(std::ranges::find(roots, &Object()) - roots.begin());
}

}  // namespace engine
