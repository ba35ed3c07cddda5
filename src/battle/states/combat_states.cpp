/*
 * Holds the fighting states, which run a character through its own `Attack`, `Move` and
 * `GoToPoint`. Standing and chasing decide when to attack, while reloading waits for `OnDone` to
 * lead elsewhere.
 */
#include "battle/states/combat_states.h"

#include "battle/units/animator_parameters.h"
#include "battle/units/character.h"

using namespace engine;

void AttackOnStandingFiniteState::Enter(Payload data) {
  CharacterFinitState::Enter(data);
  delayForAtk = Random::Value() * 0.5f;
  lastAtk = Time::Now();
}

void AttackOnStandingFiniteState::DoUpdate() {
  const Ref<SceneObject> target = character.target;
  character.SetAnimationBool(Param::kAiming, target != nullptr);
  Vec3 forwardOnTarget = kZero;
  if (!target) {
    speed = 1;
  } else {
    forwardOnTarget = Normalized(character.FlatOffsetTo(target->GetTransform().Position()));
    // The delay counts from entry and then from the last attack, with or without a target. An
    // enemy that appears after it has passed is attacked in the same update.
    if (Time::Now() - lastAtk > delayForAtk) {
      character.Attack();
      lastAtk = Time::Now();
    }
  }
  character.Move(speed, kZero, forwardOnTarget);
}

void ChaseFiniteState::Enter(Payload data) {
  CharacterFinitState::Enter(data);
  // Starts with a full interval, so that the first update plans at once.
  elapsed = kInterval;
}

void ChaseFiniteState::DoUpdate() {
  if (character.IsDead()) return;
  if (elapsed >= kInterval) {
    Replan();
    elapsed = 0;
  }
  elapsed += Time::Delta();
}

void ChaseFiniteState::Replan() {
  // Without a target, `inAttackRange` keeps its last value.
  if (!character.target) return;
  const Vec3 goal = character.target->GetTransform().Position();
  inAttackRange = Length(character.FlatOffsetTo(goal)) <= attackData.attackRange;
  character.SetAnimationBool(Param::kAiming, inAttackRange);
  if (inAttackRange) {
    character.Attack();
  } else {
    character.GoToPoint(goal);
  }
}

void ReloadFiniteState::Enter(Payload data) {
  CharacterFinitState::Enter(data);
  // An ally answers true and keeps walking to its slot; a character that answers false is halted.
  if (!character.MoveWhileReloading()) character.StopMove();
  character.SetAnimationBool(Param::kReloading, true);
  autoExitTime.Restart();
}

void ReloadFiniteState::DoUpdate() {
  // Once timed out, this state neither calls `OnDone` from here again nor moves the character
  // until it is re-entered.
  if (autoExitTime.isTimeOut) return;
  if (autoExitTime.Advance()) CallIfSet(OnDone);
  character.MoveWhileReloading();
}

void ReloadFiniteState::Exit() {
  CharacterFinitState::Exit();
  character.SetAnimationBool(Param::kReloading, false);
}
