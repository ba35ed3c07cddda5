/*
 * Connects a unit's state machine, animator and health to the engine's callbacks. `OnEnable`
 * subscribes to deaths, `Init` makes the unit findable for attacks, and the update callbacks run
 * its current state. `OnDisable` undoes all this, so a pooled unit needs `Init` again after it is
 * enabled.
 */
#include "battle/units/unit.h"

#include "battle/health/health_controller.h"
#include "battle/units/character_cacher.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "match/quality_manager.h"

using namespace engine;

namespace {

constexpr float kDampTime = 0.1f;

}  // namespace

void Unit::Describe(Fields& fields) {
  fields("unitType", unitType);
  fields("anim", anim);
  fields("animGameObject", animGameObject);
  fields("health", health);
}

void Unit::OnCreate() {
  if (!anim) anim = GetComponentInChildren<Animator>();
  if (!health) health = GetComponentInChildren<HealthController>();
  if (!animGameObject && anim) animGameObject = anim->Object();
}

void Unit::OnEnable() { subscriptions.Listen(EventID::OnDeath, this, &Unit::OnDeathHandle); }

void Unit::OnDisable() {
  Tween::Kill(Object());
  subscriptions.Clear();
  // A unit that goes back to the pool alive must not be found by a blow that is still on its way.
  CharacterCacher::Forget(Object());
}

void Unit::OnUpdate() {
  // Input and updates pause in other game states; the fixed update below has no such gate.
  if (!GameStateManager::IsIn(GameState::Play, GameState::Finishing, GameState::Idle)) return;
  if (CurrentState()) CurrentState()->HandleInput();
  // Asked for again, because `HandleInput` may have changed or cleared the state.
  if (CurrentState()) CurrentState()->DoUpdate();
}

void Unit::OnFixedUpdate() {
  if (CurrentState()) CurrentState()->DoFixedUpdate();
}

void Unit::Init() {
  // Cached before the event goes out, so that a listener can already look the unit up.
  CharacterCacher::Cache(Object(), *this);
  PostEvent(EventID::OnInit, Object());
}

void Unit::TakeDamage(MessageAttack& msg) { health->TakeDamage(msg); }

void Unit::SetAnimationFloat(NameHash param, float value, bool force) {
  if (force) return anim->SetFloat(param, value);
  // One call moves the value part of the way, so callers repeat it every frame to arrive.
  anim->SetFloat(param, value, kDampTime, Time::Delta());
}

void Unit::SetAnimationBool(NameHash param, bool value) { anim->SetBool(param, value); }
void Unit::TriggerAnimation(NameHash param) { anim->SetTrigger(param); }

void Unit::ResetTriggerAnimation(std::initializer_list<NameHash> params) {
  for (const NameHash param : params) anim->ResetTrigger(param);
}

void Unit::SetLayerWeight(int layerIndex, float weight, float duration) {
  // The id is the object, not the layer: a new blend also stops one running on another layer. The
  // weight is read afterwards, so the blend continues from where the old one stopped.
  Tween::Kill(Object());
  const float from = anim->GetLayerWeight(layerIndex);
  if (from == weight) return;
  if (duration <= 0 || QualityManager::QualityInt() <= 1) return anim->SetLayerWeight(layerIndex, weight);
  Tween::Value(from, weight, duration, [this, layerIndex](float value) {
    anim->SetLayerWeight(layerIndex, value);
  }).SetId(Object());
}
