#pragma once

#include <memory>
#include <vector>

#include "engine/animation/layer_player.h"

namespace engine {

// One animator's run of a graph: its parameters, its layers and its own state behaviours.
class StateMachine {
 public:
  explicit StateMachine(Asset<AnimatorGraph> played);

  const AnimatorGraph& Graph() const { return *graph; }
  std::span<const LayerPlayer> Layers() const { return layers; }
  // Null when the graph has none such.
  float* FindParameter(NameHash name);
  LayerPlayer* FindLayer(int index);

  void Restart();
  // Asks for the memory that `Step` is about to read.
  void FetchAhead() const;
  // Takes at most one transition in each layer. A behaviour that disables or restarts `animator` ends the step.
  void Step(Animator& animator, float seconds);

 private:
  using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

  void TakeTransitions(Animator& animator);
  // False when the step must end.
  bool Notify(Animator& animator, int layer, Hook hook);

  Asset<AnimatorGraph> graph;
  std::vector<float> parameters;
  std::vector<LayerPlayer> layers;
  // What each layer is about to take.
  std::vector<const AnimatorGraph::Transition*> due;
  std::vector<std::unique_ptr<Component>> behaviours;
  // Whether the first states have been entered since the last restart.
  bool isUnderWay = false;
};

}  // namespace engine
