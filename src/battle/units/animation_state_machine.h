#pragma once

#include "battle/messages.h"
#include "engine/animation/state_behaviour.h"

class Character;

// Tells a character when an animation state begins, when it reaches its moment of action, and when it ends.
class AnimationStateMachine final : public engine::StateBehaviour {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  void Report(AnimationState state);
  bool IsCharacterAlive() const;

  AnimationID animID = AnimationID::None;
  // The normalized time of the action; 0 or less is on entry.
  float triggerAt = 0;
  // The action of this entry has been reported.
  bool isTrigger = true;
  Ref<SceneObject> source;
  Ref<Character> character;
};
