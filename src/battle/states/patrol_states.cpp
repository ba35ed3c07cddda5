/*
 * Holds states that end by themselves, when a time is over or a point is reached, and then call
 * `OnDone`. Fleeing builds on the timer and picks a new refuge at intervals while it runs.
 */
#include "battle/states/patrol_states.h"

#include "battle/units/animator_parameters.h"
#include "battle/units/character.h"
#include "engine/navigation/nav_mesh.h"

using namespace engine;

namespace {

constexpr float kRefugeSearchRadius = 10;

}  // namespace

void TimerFiniteState::Enter(Payload data) {
  CharacterFinitState::Enter(data);
  timer.Restart();
}

void TimerFiniteState::DoUpdate() {
  if (timer.elapsedTime < timer.totalTime) PostUpdate(Process(), timer.elapsedTime, timer.totalTime);
  // Comes last because `OnDone` may switch the machine to another state.
  if (timer.Advance()) CallIfSet(OnDone);
}

float TimerFiniteState::Process() const {
  // A total of 0 is replaced by 1 to avoid dividing by zero. The clamp is for the last frame,
  // which can overshoot the total.
  return Clamp01(timer.elapsedTime / (timer.totalTime > 0 ? timer.totalTime : 1));
}

void EnemyStandingFiniteState::Enter(Payload data) {
  CharacterFinitState::Enter(data);
  isReachedDestination = false;
}

void EnemyStandingFiniteState::DoUpdate() {
  if (!isReachedDestination && Length(character.FlatOffsetTo(destination)) <= STOPPING_DISTANCE) {
    // Set before the call, so that `OnDone` runs once per entry even if it leaves this state
    // current.
    isReachedDestination = true;
    CallIfSet(OnDone);
    // Walking on would leave the legs running through the wait that follows.
    if (finiteStateMachine.CurrentState() != this) return;
  }
  character.GoToPoint(destination);
}

void EnemyStandingFiniteState::Exit() {
  CharacterFinitState::Exit();
  character.StopMove();
}

void FleeFiniteState::Enter(Payload data) {
  TimerFiniteState::Enter(data);
  character.SetAnimationBool(Param::kIsFlee, true);
  // Makes the first update choose a refuge without waiting.
  interval = 0;
}

void FleeFiniteState::DoUpdate() {
  TimerFiniteState::DoUpdate();
  if (!target) return;
  if (interval > 0) {
    interval -= Time::Delta();
  } else {
    interval = kCoolDownFlee;
    ChooseRefuge();
  }
}

void FleeFiniteState::ChooseRefuge() {
  const Vec3 here = character.Position();
  // As far beyond the character as the target is on the other side: from x 4 with the target at x
  // 1, it aims for x 7.
  const Vec3 mirrored = here + (here - target->GetTransform().Position());
  const Vec3 refuge = NavMesh::SamplePosition(mirrored, kRefugeSearchRadius).value_or(mirrored);
  if (Distance(refuge, here) >= STOPPING_DISTANCE) return character.GoToPoint(refuge);
  // Cornered: with no target the updates only run the timer down, and the character stays where it
  // is.
  target = nullptr;
  character.StopMove();
}

void FleeFiniteState::Exit() {
  TimerFiniteState::Exit();
  character.SetAnimationBool(Param::kIsFlee, false);
}
