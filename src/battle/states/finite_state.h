#pragma once

#include "engine/prelude.h"
#include "quillkit/payload.h"

class Character;
class FiniteStateMachine;
class Unit;

// One thing that a unit can be doing. The owner wires `OnDone` to whatever comes next.
class FiniteState {
 public:
  static constexpr float STOPPING_DISTANCE = 0.5f;

  FiniteState(SceneObject& source, FiniteStateMachine& machine, Action done = {})
      : OnDone(std::move(done)), source(source), finiteStateMachine(machine) {}
  FiniteState(const FiniteState&) = delete;
  virtual ~FiniteState() = default;

  virtual void Enter(Payload /*data*/) {}
  virtual void HandleInput() {}
  virtual void DoUpdate() {}
  virtual void DoFixedUpdate() {}
  virtual void Exit() {}
  virtual void Cancel() {}

  Action OnDone;
  SceneObject& source;
  FiniteStateMachine& finiteStateMachine;
};

// Has no table of transitions: the unit, its states and its animations switch explicitly. The unit owns the states.
class FiniteStateMachine {
 public:
  // Null before the first state and after death.
  FiniteState* CurrentState() const { return current; }

  // Neither of these two lets the present state exit.
  void Initialize(FiniteState& startingState);
  void Clear() { current = nullptr; }

  void ChangeState(FiniteState& newState, Payload data = {});

 private:
  FiniteState* current = nullptr;
};

// A state of a unit, which announces its entry and exit on the bus.
class UnitFinitState : public FiniteState {
 public:
  UnitFinitState(Unit& unit, FiniteStateMachine& machine, Action onDone = {});

  void Enter(Payload data) override;
  void Exit() override;

 protected:
  void PostUpdate(float process, float elapsed, float total);

  Unit& unit;
};

class CharacterFinitState : public UnitFinitState {
 public:
  CharacterFinitState(Character& character, FiniteStateMachine& machine, Action onDone = {});

 protected:
  Character& character;
};

// Runs out once, when it is advanced after its whole time has passed.
struct Countdown {
  float totalTime = 0;
  float elapsedTime = 0;
  bool isTimeOut = false;

  void Restart() { *this = {totalTime}; }

  // True in the one frame in which it runs out.
  bool Advance();
};
