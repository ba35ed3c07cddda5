/*
 * Plays one layer of an animator graph as up to three overlapping runs of states, the newest last
 * and current. `Advance` moves the clocks and fades, `DueTransition` finds a way out of the
 * current state, and `Take` starts the next run on top. `Sample` folds the runs into one pose,
 * oldest first. The layer is held by pointer, so the graph must outlive the player.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

// Frame times are rounded, and a state must not last a frame longer for that.
constexpr double kSlack = 1e-5;

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorGraph::StateLayer& layer, Parameters parameters)
    : weight(Clamp01(layer.weight)), layer(&layer) {
  runs[0].state = &layer.states.front();
  runs[0].Refresh(parameters);
}

AnimatorStateInfo LayerPlayer::Info() const {
  const Run& run = runs[runCount - 1];
  return {run.state->name, run.state->tag, 1 / run.runsPerSecond, static_cast<float>(run.normalizedTime)};
}

void LayerPlayer::Advance(float seconds, Parameters parameters) {
  // A state that is fading out keeps the blend and the speed that it was left with.
  runs[runCount - 1].Refresh(parameters);
  for (Run& run : std::span(runs.data(), runCount)) {
    run.normalizedTime += seconds * run.runsPerSecond;
    run.fade += seconds * run.fadePerSecond;
  }
  DropHiddenRuns();
}

const AnimatorGraph::Transition* LayerPlayer::DueTransition(Parameters parameters) const {
  const Run& run = runs[runCount - 1];
  const auto holds = [parameters](const AnimatorGraph::Condition& condition) {
    const float value = parameters[condition.parameter];
    return condition.wantsGreater ? value > condition.threshold : value < condition.threshold;
  };
  for (const AnimatorGraph::Transition& transition : run.state->transitions) {
    // `normalizedTime` counts whole runs and is not wrapped, so an exit time of 2 waits for the
    // second loop to end. A transition without conditions is due as soon as its exit time allows.
    if (transition.exitTime && run.normalizedTime + kSlack < *transition.exitTime) continue;
    if (std::ranges::all_of(transition.conditions, holds)) return &transition;
  }
  return nullptr;
}

void LayerPlayer::Take(const AnimatorGraph::Transition& transition, Parameters parameters) {
  if (runCount == std::ssize(runs)) {
    // With all three places taken, one run has to go. The middle one replaces the oldest if it
    // covers more than half of it, otherwise it is dropped itself.
    if (runs[1].fade > 0.5f) runs[0] = runs[1];
    runs[1] = runs[2];
    --runCount;
  }
  Run& run = runs[runCount++] = Run{&layer->states[transition.to]};
  run.Refresh(parameters);
  // A fade of 0 keeps the default `fade` of 1, so the new run hides the others at once.
  if (transition.fade > 0) {
    run.fade = 0;
    run.fadePerSecond = 1 / transition.fade;
  }
  DropHiddenRuns();
}

void LayerPlayer::DropHiddenRuns() {
  for (int i = runCount - 1; i > 0; --i) {
    // The newest run that has fully faded in covers all before it, so it moves to the front, where
    // its fade no longer counts.
    if (runs[i].fade < 1) continue;
    std::shift_left(runs.begin(), runs.begin() + runCount, i);
    runCount -= i;
    return;
  }
}

LocalPose LayerPlayer::Sample(int target, const LocalPose& below) const {
  LocalPose pose = runs[0].Sample(target, below);
  for (int i = 1; i < runCount; ++i) pose = Blend(pose, runs[i].Sample(target, below), runs[i].fade);
  return pose;
}

void LayerPlayer::Run::Refresh(Parameters parameters) {
  const std::vector<AnimatorGraph::Motion>& motions = state->motions;
  float length = motions.front().length;
  if (motions.size() > 1) {
    const float value = parameters[state->blendParameter];
    // Finds the pair of motions around the value: with motions at 0, 2 and 5, a value of 3 gives
    // `motion` 1 and `share` 1/3. The bound on the loop leaves a next motion to blend with.
    motion = 0;
    while (motion + 2 < std::ssize(motions) && value >= motions[motion + 1].at) ++motion;
    const AnimatorGraph::Motion &from = motions[motion], &to = motions[motion + 1];
    share = Clamp01((value - from.at) / (to.at - from.at));
    length = Lerp(from.length, to.length, share);
  }
  const float factor = state->speedParameter == AnimatorGraph::kNone ? 1 : parameters[state->speedParameter];
  runsPerSecond = std::max(0.0f, state->speed * factor / length);
}

LocalPose LayerPlayer::Run::Sample(int target, const LocalPose& below) const {
  const auto phase = static_cast<float>(state->loops ? normalizedTime - std::floor(normalizedTime) : normalizedTime);
  const auto sample = [&](const AnimatorGraph::Motion& played) {
    LocalPose pose = below;
    if (const Track* track = played.tracks[target]) track->Sample(phase * played.length, pose);
    return pose;
  };
  // A state with a single motion has share 0 and must return here, since it has no next motion to
  // read.
  if (share == 0) return sample(state->motions[motion]);
  const LocalPose next = sample(state->motions[motion + 1]);
  return share == 1 ? next : Blend(sample(state->motions[motion]), next, share);
}

}  // namespace engine
