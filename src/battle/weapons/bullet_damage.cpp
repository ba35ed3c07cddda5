/*
 * Turns the events of a projectile into attack messages and blast effects. The actions named in
 * Describe can be bound to the projectile's launch and impact, and they read its current
 * messageAttack when they run. An area blast shares one messageEffect between its warning, its
 * explosion and ComingBlast.
 */
#include "battle/weapons/bullet_damage.h"

#include "audio_fx/fx_manager.h"
#include "battle/weapons/bullet_controller.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "quillkit/event_dispatcher.h"

using namespace engine;

void BulletDamage::Describe(Fields& fields) {
  fields("bullet", bullet).Required();
  fields.Action("Ins_DoDamage", &BulletDamage::Ins_DoDamage);
}

void DamageSingle::Ins_DoDamage() {
  if (bullet->messageAttack.victim) PostEvent(EventID::OnAttack, bullet->messageAttack);
}

void DamageAOE::Describe(Fields& fields) {
  BulletDamage::Describe(fields);
  fields("targetLayer", targetLayer).Required();
  fields("aoeRange", aoeRange);
  fields("particleTime", particleTime);
  fields.Action("Ins_DoLauch", &DamageAOE::Ins_DoLauch);
  fields.Action("WarningPlayerFx", &DamageAOE::WarningPlayerFx);
  fields.Action("WarningEnemyFx", &DamageAOE::WarningEnemyFx);
  fields.Action("ExplosionSmallFx", &DamageAOE::ExplosionSmallFx);
  fields.Action("ExplosionBigFx", &DamageAOE::ExplosionBigFx);
}

// Without a positive radius nothing is hurt, and only a warning is logged.
void DamageAOE::Ins_DoDamage() {
  if (aoeRange > 0) return Explose();
  Log::Warning("{0} has zero aoeRange", NameOf(bullet->messageAttack.attackData.weaponType));
}

void DamageAOE::Explose() {
  // Cleared before the attacks are posted, so their listeners no longer see this blast as coming.
  isComing = false;
  const Vec3 centre = Flat(GetTransform().Position());
  for (const Ref<Collider>& caught : Physics::OverlapSphere(centre, aoeRange, targetLayer)) {
    if (!caught) continue;
    // Each collider caught gets its own copy, which leaves the projectile's message and its victim
    // as they were.
    MessageAttack hit = bullet->messageAttack.Clone(caught->Object());
    hit.explosionPos = centre;
    PostEvent(EventID::OnAttack, hit);
  }
}

void DamageAOE::WarningPlayerFx() { FxManager::WarningPlayerFx(UpdateMsgEffect()); }
void DamageAOE::WarningEnemyFx() { FxManager::WarningEnemyFx(UpdateMsgEffect()); }
void DamageAOE::ExplosionSmallFx() { FxManager::ExplosionSmallFx(BlastEffect()); }
void DamageAOE::ExplosionBigFx() { FxManager::ExplosionBigFx(BlastEffect()); }

const MessageEffect& DamageAOE::UpdateMsgEffect() {
  const MessageAttack& shot = bullet->messageAttack;
  isComing = true;
  // BulletCurve aims at this same sum of victim position and randomPos, so the mark and the
  // landing agree when both are worked out at launch.
  messageEffect.position =
      shot.victim ? shot.victim->GetTransform().Position() + shot.randomPos : GetTransform().Position();
  // A flight of 3 seconds, a fuse of 0.5 and a mark of 2 give 1.5. A flight shorter than the mark
  // gives 0, not a negative time.
  messageEffect.time = std::max(bullet->timeToMove + bullet->delayToExplose - particleTime, 0.0f);
  return messageEffect;
}

const MessageEffect& DamageAOE::BlastEffect() {
  messageEffect.position = Flat(GetTransform().Position());
  messageEffect.time = 0;
  return messageEffect;
}
