/*
 * Switches a unit between its states and announces each entry, exit and progress update as an
 * event. `Countdown` gives timed states a single signal when their time is over.
 */
#include "battle/states/finite_state.h"

#include "battle/messages.h"
#include "battle/units/character.h"
#include "quillkit/event_dispatcher.h"

void FiniteStateMachine::Initialize(FiniteState& startingState) {
  current = &startingState;
  current->Enter({});
}

void FiniteStateMachine::ChangeState(FiniteState& newState, Payload data) {
  if (current) current->Exit();
  // The new state is current before it is entered, so listeners to its entry already see it, and a
  // further switch from within `Enter` exits the right state.
  current = &newState;
  current->Enter(data);
}

UnitFinitState::UnitFinitState(Unit& unit, FiniteStateMachine& machine, Action onDone)
    : FiniteState(unit.Object(), machine, std::move(onDone)), unit(unit) {}

void UnitFinitState::Enter(Payload) { PostEvent(EventID::OnFSMStateEnter, static_cast<FiniteState&>(*this)); }
void UnitFinitState::Exit() { PostEvent(EventID::OnFSMStateExit, static_cast<FiniteState&>(*this)); }

void UnitFinitState::PostUpdate(float process, float elapsed, float total) {
  PostEvent(EventID::OnFSMStateUpdate, MessageFSMUpdate{this, process, elapsed, total});
}

CharacterFinitState::CharacterFinitState(Character& character, FiniteStateMachine& machine, Action onDone)
    : UnitFinitState(character, machine, std::move(onDone)), character(character) {}

bool Countdown::Advance() {
  if (isTimeOut) return false;
  // Tests before adding time: with a total of 0 the first call returns true, and later calls
  // return false.
  isTimeOut = elapsedTime >= totalTime;
  if (!isTimeOut) elapsedTime += engine::Time::Delta();
  return isTimeOut;
}
