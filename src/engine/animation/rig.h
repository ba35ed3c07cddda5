#pragma once

#include <span>
#include <vector>

#include "engine/animation/state_machine.h"

namespace engine {

// What one animator moves: a model's bones and some objects, bound to a graph's targets by name.
class Rig {
 public:
  // `model` may be null. Throws when the graph names an object or masks a bone that is not there.
  Rig(Asset<Model> model, const StateMachine& machine, SceneObject& root);

  // Brings the objects to the machine's present pose; the bones follow when they are asked for.
  void Refresh();

  // Frozen, the bones keep their pose whatever the machine does, except where a driver moves them.
  void Freeze();
  void Thaw();
  void AddDriver(int bone, Transform& driver) { bones.at(bone).driver = driver; }

  // In the model's space. A driver's own local pose counts from the undriven pose of its bone.
  LocalPose BonePose(int bone, bool isDriven) const;
  std::span<const Mat4> SkinMatrices();

 private:
  struct BoundBone {
    int target = AnimatorGraph::kNone;
    // One bit for each layer that moves it.
    std::uint32_t layers = 0;
    Ref<Transform> driver;
  };

  struct BoundObject {
    int target;
    Ref<Transform> transform;
    LocalPose rest;
  };

  void BindBones();
  LocalPose Sample(int target, std::uint32_t layers, LocalPose pose) const;
  LocalPose LocalBonePose(int bone) const;
  bool HasDriver(int bone) const { return isFrozen && bones[bone].driver; }

  const StateMachine& machine;
  bool isSkinStale = true;
  bool isFrozen = false;
  std::vector<BoundObject> objects;
  std::uint32_t unmaskedLayers = 0;
  Asset<Model> model;
  std::vector<BoundBone> bones;
  std::vector<LocalPose> frozenPoses;
  std::vector<Mat4> skin;
};

}  // namespace engine
