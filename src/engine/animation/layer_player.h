#pragma once

#include <array>
#include <span>

#include "engine/animation/animator_graph.h"

namespace engine {

// One animator's progress through one layer of its graph. It never allocates.
class LayerPlayer {
 public:
  using Parameters = std::span<const float>;

  // In the layer's first state.
  LayerPlayer(const AnimatorGraph::StateLayer& layer, Parameters parameters);

  float weight;

  const AnimatorGraph::State& Current() const { return *runs[runCount - 1].state; }
  AnimatorStateInfo Info() const;

  void Advance(float seconds, Parameters parameters);
  // The first of the current state's transitions that is due, or null.
  const AnimatorGraph::Transition* DueTransition(Parameters parameters) const;
  void Take(const AnimatorGraph::Transition& transition, Parameters parameters);

  // The pose of one of the graph's targets, with this layer at full weight on top of `below`.
  LocalPose Sample(int target, const LocalPose& below) const;

 private:
  // One stay in a state.
  struct Run {
    void Refresh(Parameters parameters);
    LocalPose Sample(int target, const LocalPose& below) const;

    const AnimatorGraph::State* state = nullptr;
    double normalizedTime = 0;
    float runsPerSecond = 0;
    // How far it has faded in over the runs before it, and how fast.
    float fade = 1;
    float fadePerSecond = 0;
    // It plays this motion, blended by `share` towards the next.
    int motion = 0;
    float share = 0;
  };

  void DropHiddenRuns();

  const AnimatorGraph::StateLayer* layer;
  // Oldest first. A third lets a cross-fade be interrupted without a jump.
  int runCount = 1;
  std::array<Run, 3> runs;
};

}  // namespace engine
