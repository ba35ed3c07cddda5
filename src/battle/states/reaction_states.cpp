/*
 * Sets up the states that play a one-off animation for victory, death or a hit, leaving the
 * trigger itself to `TriggeringState`.
 */
#include "battle/states/reaction_states.h"

#include "battle/units/character.h"

VictoryFiniteState::VictoryFiniteState(Character& character, FiniteStateMachine& machine)
    : TriggeringState(Param::kVictory, character, machine) {}

DeathFiniteState::DeathFiniteState(Character& character, FiniteStateMachine& machine, int deathType)
    : TriggeringState(Param::kDeath, character, machine), deathType(deathType) {}

void DeathFiniteState::Enter(Payload data) {
  // Set before the trigger fires, so that the animator has the type when it reacts. A negative
  // type leaves the parameter alone.
  if (deathType >= 0) character.SetAnimationFloat(Param::kDeathType, deathType);
  TriggeringState::Enter(data);
}

HitFiniteState::HitFiniteState(Character& character, FiniteStateMachine& machine, float totalTime, bool isBack)
    : TriggeringState(isBack ? Param::kHitBack : Param::kHitFront, character, machine, totalTime),
      forward(character.GetTransform().Forward() * (isBack ? 1.0f : -1.0f)) {}

void HitFiniteState::Enter(Payload data) {
  // Clears leftovers of earlier hits. After the base `Enter` it would wipe out the trigger just
  // fired.
  character.ResetTriggerAnimation({Param::kHitBack, Param::kHitFront});
  TriggeringState::Enter(data);
  character.StopMove();
}

void HitFiniteState::Exit() {
  TriggeringState::Exit();
  character.StopMove();
}
