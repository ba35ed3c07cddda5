/*
 * Binds a state machine's targets to scene objects and to a model's bones, and turns the layers'
 * poses into object transforms and skinning matrices. The constructor fixes the bindings. After
 * that `Refresh` writes the objects and marks the skin stale, and `SkinMatrices` rebuilds it on
 * demand. `Freeze` replaces the animated bone poses by a snapshot until `Thaw`, and a driver on a
 * bone can shift it away from its pose.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

LocalPose LocalPoseOf(const Transform& transform) {
  return {transform.localPosition, transform.localRotation, transform.localScale};
}

// `child` in the space that `parent` stands in.
LocalPose Combine(const LocalPose& parent, const LocalPose& child) {
  // A parent at x = 1 with scale 2 and no rotation puts a child from x = 3 at 1 + 2 * 3 = 7.
  return {parent.position + parent.rotation * (parent.scale * child.position), parent.rotation * child.rotation,
          parent.scale * child.scale};
}

}  // namespace

Rig::Rig(Asset<Model> shown, const StateMachine& machine, SceneObject& root)
    : machine(machine), model(std::move(shown)) {
  const AnimatorGraph& graph = machine.Graph();
  for (std::size_t i = 0; i < graph.layers.size(); ++i) {
    if (graph.layers[i].mask.empty()) unmaskedLayers |= 1u << i;
  }
  for (int i = 0; i < std::ssize(graph.targets); ++i) {
    const AnimatorGraph::Target& target = graph.targets[i];
    if (!target.isObject) continue;
    const Ref<SceneObject> object = target.name == "." ? &root : root.FindChild(target.name);
    if (!object) throw std::runtime_error("a clip moves '" + target.name + "', which is not below " + root.name);
    objects.push_back({i, object->GetTransform(), LocalPoseOf(object->GetTransform())});
  }
  // Needs `unmaskedLayers` complete, as the root bones start from it.
  if (model) BindBones();
}

void Rig::BindBones() {
  const AnimatorGraph& graph = machine.Graph();
  bones.resize(model->bones.size());
  for (int i = 0; i < std::ssize(graph.targets); ++i) {
    const int bone = graph.targets[i].isObject ? -1 : model->FindBone(graph.targets[i].name);
    if (bone >= 0) bones[bone].target = i;
  }
  for (std::size_t i = 0; i < graph.layers.size(); ++i) {
    for (const std::string& name : graph.layers[i].mask) {
      const int bone = model->FindBone(name);
      if (bone < 0) throw std::runtime_error("a mask names the bone '" + name + "', which " + model->name + " lacks");
      bones[bone].layers |= 1u << i;
    }
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int parent = model->bones[i].parent;
    // Parents come before children, so one pass hands each layer down from the bones that its mask
    // names to everything below them.
    bones[i].layers |= parent < 0 ? unmaskedLayers : bones[parent].layers;
  }
}

void Rig::Refresh() {
  isSkinStale = true;
  for (const BoundObject& object : objects) {
    if (!object.transform) continue;
    const AnimatorGraph::Target& target = machine.Graph().targets[object.target];
    // Starts from the rest pose taken at binding, not from the last result, so layers do not pile
    // up over time. Masks name bones, so masked layers leave objects alone.
    const LocalPose pose = Sample(object.target, unmaskedLayers, object.rest);
    if (target.hasPosition) object.transform->localPosition = pose.position;
    if (target.hasRotation) object.transform->localRotation = pose.rotation;
    if (target.hasScale) object.transform->localScale = pose.scale;
  }
}

void Rig::Freeze() {
  frozenPoses.resize(bones.size());
  // Done before `isFrozen` is set, since `LocalBonePose` then answers from this very list.
  for (int i = 0; i < std::ssize(bones); ++i) frozenPoses[i] = LocalBonePose(i);
  isFrozen = true;
}

void Rig::Thaw() {
  if (!std::exchange(isFrozen, false)) return;
  for (const BoundBone& bone : bones) {
    if (!bone.driver) continue;
    bone.driver->localPosition = kZero;
    bone.driver->localRotation = kNoRotation;
  }
}

LocalPose Rig::Sample(int target, std::uint32_t layers, LocalPose pose) const {
  for (const LayerPlayer& layer : machine.Layers()) {
    // Each layer gets the pose of those below it. The shift comes even after a skipped layer, so
    // bit i stays with layer i.
    if ((layers & 1) != 0 && layer.weight > 0) pose = Blend(pose, layer.Sample(target, pose), layer.weight);
    layers >>= 1;
  }
  return pose;
}

LocalPose Rig::LocalBonePose(int bone) const {
  if (isFrozen) return frozenPoses[bone];
  const LocalPose& rest = model->bones[bone].rest;
  return bones[bone].target == AnimatorGraph::kNone ? rest : Sample(bones[bone].target, bones[bone].layers, rest);
}

LocalPose Rig::BonePose(int bone, bool isDriven) const {
  const BoundBone& bound = bones.at(bone);
  if (isDriven && HasDriver(bone)) {
    // A driver's pose is relative to the bone's pose without any drivers, so a driver higher up
    // does not carry this bone along.
    return Combine(BonePose(bone, false), {bound.driver->localPosition, bound.driver->localRotation});
  }
  const int parent = model->bones[bone].parent;
  return parent < 0 ? LocalBonePose(bone) : Combine(BonePose(parent, isDriven), LocalBonePose(bone));
}

std::span<const Mat4> Rig::SkinMatrices() {
  // Drivers move without telling.
  if (!std::exchange(isSkinStale, false) && !isFrozen) return skin;
  skin.resize(bones.size());
  static thread_local std::array<LocalPose, Model::kMostBones> inModel;
  for (int i = 0; i < std::ssize(bones); ++i) {
    const Bone& bone = model->bones[i];
    // The parent's index is lower, so its pose is ready. Roots and driven bones go through
    // `BonePose`, which applies the driver.
    inModel[i] = bone.parent < 0 || HasDriver(i) ? BonePose(i, true) : Combine(inModel[bone.parent], LocalBonePose(i));
    // Takes a vertex into the bone's space as bound and out again at the current pose. A bone that
    // is still in its bind pose gives the identity.
    skin[i] = inModel[i].Matrix() * bone.inverseBind;
  }
  return skin;
}

}  // namespace engine
