/*
 * Runs an animator's layers one step at a time and tells the state behaviours what happened.
 * `Step` advances the layers, gathers the transitions that are due, and leaves it to
 * `TakeTransitions` to spend the triggers and switch states. Both reach game code through
 * `Notify`, which may disable or restart the animator, so a false result must end the step at
 * once.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"

namespace engine {

StateMachine::StateMachine(Asset<AnimatorGraph> played) : graph(std::move(played)), due(graph->layers.size()) {
  // Built once, in the graph's order, because states name their behaviours by index. `Restart`
  // leaves them alone, so their fields outlast it.
  for (const auto& [type, original] : graph->behaviours) {
    Fields::Of(*behaviours.emplace_back(type->make())).CopyFrom(Fields::Of(*original));
  }
  Restart();
}

float* StateMachine::FindParameter(NameHash name) {
  const int index = graph->FindParameter(name);
  return index == AnimatorGraph::kNone ? nullptr : &parameters[index];
}

LayerPlayer* StateMachine::FindLayer(int index) {
  return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

void StateMachine::Restart() {
  // The parameters come first, since the layers are built from them.
  parameters.clear();
  for (const AnimatorGraph::Parameter& parameter : graph->parameters) parameters.push_back(parameter.firstValue);
  layers.clear();
  for (const AnimatorGraph::StateLayer& layer : graph->layers) layers.emplace_back(layer, parameters);
  isUnderWay = false;
}

void StateMachine::FetchAhead() const {
  for (const LayerPlayer& layer : layers) Prefetch(&layer);
  Prefetch(parameters.data());
  Prefetch(due.data());
  Prefetch(behaviours.data());
}

void StateMachine::Step(Animator& animator, float seconds) {
  // Set before any behaviour runs, so that a `Restart` from inside one shows up as false in
  // `Notify`.
  const Hook hook = std::exchange(isUnderWay, true) ? &StateBehaviour::OnStateUpdate : &StateBehaviour::OnStateEnter;
  bool isAnyDue = false;
  for (int i = 0; i < std::ssize(layers); ++i) {
    layers[i].Advance(seconds, parameters);
    if (!layers[i].Current().behaviours.empty() && !Notify(animator, i, hook)) return;
  }
  // `|=` does not short-circuit, so each slot of `due` is rewritten and no pointer from an earlier
  // step remains.
  for (int i = 0; i < std::ssize(layers); ++i) isAnyDue |= (due[i] = layers[i].DueTransition(parameters)) != nullptr;
  if (isAnyDue) TakeTransitions(animator);
}

void StateMachine::TakeTransitions(Animator& animator) {
  // Every layer has seen the triggers, and no behaviour has had the chance to set them anew.
  for (const AnimatorGraph::Transition* transition : due) {
    if (!transition) continue;
    for (const AnimatorGraph::Condition& condition : transition->conditions) {
      const bool isTrigger = graph->parameters[condition.parameter].kind == AnimatorGraph::Parameter::Kind::Trigger;
      if (isTrigger) parameters[condition.parameter] = 0;
    }
  }
  for (int i = 0; i < std::ssize(layers); ++i) {
    if (!due[i]) continue;
    // `Notify` reads the layer's current state, so the exit has to come before `Take` and the
    // entry after it.
    if (!Notify(animator, i, &StateBehaviour::OnStateExit)) return;
    layers[i].Take(*due[i], parameters);
    if (!Notify(animator, i, &StateBehaviour::OnStateEnter)) return;
  }
}

bool StateMachine::Notify(Animator& animator, int layer, Hook hook) {
  const AnimatorStateInfo info = layers[layer].Info();
  for (const int index : layers[layer].Current().behaviours) {
    auto& behaviour = static_cast<StateBehaviour&>(*behaviours[index]);
    Guarded(animator.Name(), [&] { (behaviour.*hook)(animator, info, layer); });
    // After a restart the old layers are gone, so this returns before the loop goes on.
    if (!isUnderWay || !animator.IsActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace engine
