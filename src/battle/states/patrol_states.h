#pragma once

#include "battle/states/finite_state.h"

// Waits, then is done.
class TimerFiniteState : public CharacterFinitState {
 public:
  TimerFiniteState(Character& character, FiniteStateMachine& machine, float totalTime)
      : CharacterFinitState(character, machine), timer{totalTime} {}

  void Enter(Payload data) override;
  void DoUpdate() override;

  // From 0 to 1.
  float Process() const;

 private:
  Countdown timer;
};

// Walks to a point, then is done.
class EnemyStandingFiniteState final : public CharacterFinitState {
 public:
  EnemyStandingFiniteState(Character& character, FiniteStateMachine& machine, Vec3 destination)
      : CharacterFinitState(character, machine), destination(destination) {}

  void Enter(Payload data) override;
  void DoUpdate() override;
  void Exit() override;

 private:
  Vec3 destination;
  bool isReachedDestination = false;
};

// Runs straight away from `target` until the time is over or it is cornered.
class FleeFiniteState final : public TimerFiniteState {
 public:
  FleeFiniteState(Character& character, FiniteStateMachine& machine, float totalTime, Ref<SceneObject> target)
      : TimerFiniteState(character, machine, totalTime), target(target) {}

  void Enter(Payload data) override;
  void DoUpdate() override;
  void Exit() override;

 private:
  static constexpr float kCoolDownFlee = 0.5f;

  void ChooseRefuge();

  Ref<SceneObject> target;
  // Seconds until it next chooses where to run.
  float interval = 0;
};
