#pragma once

#include "battle/states/patrol_states.h"
#include "battle/units/animator_parameters.h"

// A state that fires one animator trigger on entry, and takes it back on exit should nothing have used it.
template <class Base>
class TriggeringState : public Base {
 public:
  template <class Owner, class... Args>
  TriggeringState(engine::NameHash trigger, Owner& owner, FiniteStateMachine& machine, Args... args)
      : Base(owner, machine, args...), trigger(trigger) {}

  void Enter(Payload data) override {
    Base::Enter(data);
    this->unit.TriggerAnimation(trigger);
  }

  void Exit() override {
    Base::Exit();
    this->unit.ResetTriggerAnimation({trigger});
  }

 private:
  engine::NameHash trigger;
};

class VictoryFiniteState final : public TriggeringState<CharacterFinitState> {
 public:
  VictoryFiniteState(Character& character, FiniteStateMachine& machine);
};

// An animated death, for a character that has no ragdoll to fall as.
class DeathFiniteState final : public TriggeringState<CharacterFinitState> {
 public:
  DeathFiniteState(Character& character, FiniteStateMachine& machine, int deathType = -1);

  void Enter(Payload data) override;

 private:
  int deathType;
};

// A flinch that stops the character for a time.
class HitFiniteState final : public TriggeringState<TimerFiniteState> {
 public:
  HitFiniteState(Character& character, FiniteStateMachine& machine, float totalTime, bool isBack);

  void Enter(Payload data) override;
  void Exit() override;

  // The way the blow pushes.
  const Vec3 forward;
};
