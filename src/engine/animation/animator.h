#pragma once

#include <memory>
#include <span>

#include "engine/animation/model.h"
#include "engine/animation/name_hash.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/assets.h"

namespace engine {

struct AnimatorGraph;

// Plays a graph of states on a model's bones, or on the objects below its own. See docs/animation.md.
// Disabled, it holds its pose; enabled again, it starts afresh, parameters and layer weights included.
class Animator final : public Component {
 public:
  // Set both before the animator is first enabled. Without a model the graph can only move objects; without a graph
  // the bones rest.
  Asset<Model> model;
  Asset<AnimatorGraph> graph;
  // Ignores the time scale.
  bool realTime = false;

  Animator();
  ~Animator() override;

  // Setting a parameter or a layer that the graph lacks does nothing, and reading one gives zero.
  void SetFloat(NameHash parameter, float value);
  // Takes one step of `deltaTime` towards `value`, covering about two thirds of the way in every `dampTime`.
  void SetFloat(NameHash parameter, float value, float dampTime, float deltaTime);
  float GetFloat(NameHash parameter) const;
  void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  bool GetBool(NameHash parameter) const { return GetFloat(parameter) != 0; }
  // A trigger stays set until a transition uses it.
  void SetTrigger(NameHash parameter) { SetBool(parameter, true); }
  void ResetTrigger(NameHash parameter) { SetBool(parameter, false); }

  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // During a cross-fade, the state that is fading in.
  AnimatorStateInfo GetStateInfo(int layer = 0) const;

  // For each of the model's bones, the matrix that takes a vertex from rest to the present pose, in this object's
  // space. Computed when asked for, and kept for the frame.
  std::span<const Mat4> SkinMatrices() const;
  // Where a bone is, in this object's space. Samples only that bone and those it hangs from.
  Pose BonePose(int bone) const;

  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BoneSocket;
  friend void UpdateAnimators();
  struct Playback;

  Playback& Playing() const;
  void AddDriver(int bone, Transform& driver);
  Pose UndrivenBonePose(int bone) const;

  mutable std::unique_ptr<Playback> playback;
};

// Advances every enabled animator by this frame's time and calls its state behaviours.
void UpdateAnimators();

}  // namespace engine
