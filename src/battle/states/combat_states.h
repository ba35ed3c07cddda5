#pragma once

#include "battle/attack_data.h"
#include "battle/states/finite_state.h"

// An ally's normal state: it keeps to its slot, and fires whenever it has a target.
class AttackOnStandingFiniteState final : public CharacterFinitState {
 public:
  using CharacterFinitState::CharacterFinitState;

  void Enter(Payload data) override;
  void HandleInput() override { PostUpdate(0, 0, 0); }
  void DoUpdate() override;

 private:
  // 0 until the first moment without a target.
  float speed = 0;
  double lastAtk = 0;
  // Drawn anew on every entry, so that the squad does not fire in step.
  float delayForAtk = 0.2f;
};

// A creep closes in on its target, and attacks it once in range.
class ChaseFiniteState final : public CharacterFinitState {
 public:
  ChaseFiniteState(Character& character, FiniteStateMachine& machine, const AttackData& attackData)
      : CharacterFinitState(character, machine), attackData(attackData) {}

  void Enter(Payload data) override;
  void DoUpdate() override;

  bool inAttackRange = false;

 private:
  static constexpr float kInterval = 0.1f;

  void Replan();

  const AttackData& attackData;
  float elapsed = 0;
};

// Lasts until the owner cancels it at the end of the reload animation, or times out when that never comes.
class ReloadFiniteState final : public CharacterFinitState {
 public:
  using CharacterFinitState::CharacterFinitState;

  void Enter(Payload data) override;
  void DoUpdate() override;
  void Exit() override;
  void Cancel() override { engine::CallIfSet(OnDone); }

 private:
  Countdown autoExitTime{5};
};
