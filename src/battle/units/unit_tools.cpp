/*
 * Holds two small helpers for content: one that tries out an animator graph and logs its state,
 * and one that accepts sound cues.
 */
#include "battle/units/unit_tools.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"

using namespace engine;

// Required, since `OnUpdate` uses it unchecked.
void AnimationTest::Describe(Fields& fields) { fields("anim", anim).Required(); }

void AnimationTest::OnUpdate() {
  if (Input::ButtonWentDown("Jump")) {
    anim->SetTrigger("Shoot");
    Log::Info("Shoot");
  }
  const AnimatorStateInfo animState = anim->GetStateInfo(0);
  Log::Info("anim info: ${0} ${1} ${2} ${3}", animState.length, animState.normalizedTime, animState.IsName("Attack"),
            animState.IsTag("Attack"));
}

// Registered so that cues naming "Play" find an action.
void CharacterSound::Describe(Fields& fields) { fields.ActionWith("Play", &CharacterSound::Play); }
