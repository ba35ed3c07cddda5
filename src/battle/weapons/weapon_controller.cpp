/*
 * Shows a weapon's model and muzzle flash and sends its attacks on. The direct handlers act on the
 * message given; the "Any" handlers first check that a message concerns this weapon's character,
 * which must be set by then.
 */
#include "battle/weapons/weapon_controller.h"

#include "battle/units/character.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"

void WeaponController::Describe(engine::Fields& fields) {
  fields("character", character);
  fields("characterGameObject", characterGameObject);
  fields("gfx", gfx);
  fields("gunEfx", gunEfx);
  fields("bulletTf", bulletTf);
  fields("hideAtAttack", hideAtAttack);
  fields("attackData", attackData);
}

// References set in the template win; only empty ones are filled in from the parents.
void WeaponController::OnCreate() {
  if (!character) character = Object().GetComponentInParent<Character>();
  if (!characterGameObject && character) characterGameObject = character->Object();
}

void WeaponController::OnAnimatorTriggerHandle(const MessageAnimator& msg) {
  if (!gfx) return;
  if (msg.Is(AnimationID::Attack, AnimationState::Enter)) gfx->SetActive(!hideAtAttack);
  if (msg.Is(AnimationID::Reload, AnimationState::Enter)) gfx->SetActive(true);
}

void WeaponController::OnFireHandle(MessageAttack& msg) {
  Flash();
  // A firing weapon leaves the hit to its projectile; another kind reports the attack at once.
  PostEvent(attackData.IsFire() ? EventID::OnFire : EventID::OnAttack, msg);
}

void WeaponController::OnAnyAnimatorTriggerHandle(const MessageAnimator& msg) {
  if (msg.source == character->animGameObject) OnAnimatorTriggerHandle(msg);
}

// Only flashes, since the shot has already been posted.
void WeaponController::OnAnyFireHandle(const MessageAttack& msg) {
  if (!character->IsDead() && msg.attacker == characterGameObject) Flash();
}

void WeaponController::Flash() {
  if (gunEfx) gunEfx->Play();
}
