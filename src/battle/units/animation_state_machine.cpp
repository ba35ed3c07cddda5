/*
 * Passes the progress of an animation state on to the character that plays it, as entry, action
 * and exit. The character is looked up on the first entry and then kept.
 */
#include "battle/units/animation_state_machine.h"

#include "battle/units/character.h"
#include "battle/units/character_cacher.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"

using namespace engine;

void AnimationStateMachine::Describe(Fields& fields) {
  fields("animID", animID).Required();
  fields("triggerAt", triggerAt);
}

void AnimationStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  source = animator.Object();
  if (!character) character = CharacterCacher::GetCharacter(animator);
  if (!IsCharacterAlive()) return;
  Report(AnimationState::Enter);
  // Rearms the action for this entry. With `triggerAt` at 0 or less it is reported right after the
  // entry, and the updates skip it.
  isTrigger = triggerAt <= 0;
  if (isTrigger) Report(AnimationState::Trigger);
}

void AnimationStateMachine::OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) {
  if (isTrigger || info.normalizedTime < triggerAt) return;
  // Marked even if the character is dead, so the action is spent for this entry. At 0.4, it falls
  // due 40 percent into the animation.
  isTrigger = true;
  if (IsCharacterAlive()) Report(AnimationState::Trigger);
}

void AnimationStateMachine::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
  // Unlike the other reports, the exit also reaches a dead character.
  if (character) Report(AnimationState::Exit);
}

void AnimationStateMachine::Report(AnimationState state) {
  character->OnAnimatorTriggerHandle({animID, state, source});
}
bool AnimationStateMachine::IsCharacterAlive() const { return character && !character->IsDead(); }
