/*
 * Carries a projectile from launch to recycling. DoInit sets it moving and raises the launch
 * event; a trigger contact or the end of timeAlive then leads to the virtual Collide, which may
 * wait before DoCollide raises the impact event. OnLateUpdate runs the flight clock before the
 * impact and the recycle clock after it. Projectiles are pooled, so OnEnable and OnDisable must
 * undo what a flight leaves behind.
 */
#include "battle/weapons/bullet_controller.h"

#include "audio_fx/sound_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "quillkit/movement_extend.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr float kLandedHeight = 0.5f;

}  // namespace

void BulletController::Describe(Fields& fields) {
  fields("rigid", rigid).Required();
  fields("visual", visual).Required();
  fields("delayToRecycle", delayToRecycle);
  fields("delayToExplose", delayToExplose);
  fields("soundOnLauched", soundOnLauched);
  fields("onLauched", onLauched);
  fields("soundCollided", soundCollided);
  fields("onCollided", onCollided);
}

// Both delays count from the impact, and recycling cancels a pending explosion. With
// delayToRecycle at 2, a delayToExplose of 2 throws and 1.5 passes.
void BulletController::Validate() const {
  if (delayToExplose > 0 && delayToExplose >= delayToRecycle)
    throw std::runtime_error("it would be recycled before it explodes");
}

void BulletController::OnEnable() {
  isCollided = false;
  elapsedRecycle = elapsedAlive = 0;
  visual->SetActive(true);
}

void BulletController::OnDisable() {
  // Drops an explosion still waiting in Invoke, so it can't go off in the projectile's next
  // flight.
  CancelInvokes();
  rigid->velocity = kZero;
}

void BulletController::DoInit(const MessageAttack& msg, Vec3) {
  SoundManager::Play(soundOnLauched);
  // The message must be stored before onLauched runs, because bound actions such as the warning
  // marks read it.
  messageAttack = msg;
  onLauched();
}

void BulletController::OnTriggerEnter(Collider& other) {
  // Once stopped, the projectile ignores further contacts while it waits to explode or be
  // recycled.
  if (!isCollided) Collide(other.Object());
}

void BulletController::OnLateUpdate() {
  if (isCollided) {
    if (elapsedRecycle >= delayToRecycle) return ObjectPool::Recycle(Object());
    elapsedRecycle += Time::Delta();
  } else {
    if (timeAlive > 0 && elapsedAlive >= timeAlive) Collide(nullptr);
    elapsedAlive += Time::Delta();
  }
}

void BulletController::Collide(Ref<SceneObject> other) {
  isCollided = true;
  rigid->velocity = kZero;
  // At the end of its life `other` is null, so the message has no victim and DamageSingle posts
  // nothing.
  messageAttack = messageAttack.Clone(other);
  if (delayToExplose <= 0) return DoCollide();
  Invoke(delayToExplose, [this] { DoCollide(); });
}

void BulletController::DoCollide() {
  SoundManager::Play(soundCollided);
  onCollided();
  visual->SetActive(false);
}

void BulletStraight::Describe(Fields& fields) {
  BulletController::Describe(fields);
  fields("speed", speed);
  fields("numOfThrough", numOfThrough);
}

void BulletStraight::DoInit(const MessageAttack& msg, Vec3 direction) {
  GetTransform().SetForward(direction);
  rigid->velocity = direction * speed * std::max(msg.bulletSpeed, 0.0f);
  through = 0;
  // A range of 20 at speed 10 gives 2 seconds. It must be set before the base DoInit, whose launch
  // event may read timeToMove.
  timeAlive = timeToMove = msg.attackData.attackRange / speed;
  BulletController::DoInit(msg, direction);
}

void BulletStraight::Collide(Ref<SceneObject> other) {
  // With numOfThrough at 2, the first two contacts run the impact effects at once and the third
  // goes to the base Collide.
  if (through >= numOfThrough) return BulletController::Collide(other);
  ++through;
  messageAttack = messageAttack.Clone(other);
  DoCollide();
}

void BulletCurve::Describe(Fields& fields) {
  BulletController::Describe(fields);
  fields("force", force).Required();
  fields("maxHeight", maxHeight);
  fields("mass", mass);
  fields("forwardToTarget", forwardToTarget);
}

void BulletCurve::DoInit(const MessageAttack& msg, Vec3 direction) {
  // The victim must not be null here; the bullet manager checks it before launching.
  const Vec3 end = msg.victim->GetTransform().Position() + msg.randomPos;
  const JumpData3D arc = MovementExtend::CalculateJumpData(msg.bulletPos, end, maxHeight, -mass, timeToMove);
  GetTransform().SetForward(direction);
  rigid->velocity = arc.initialVelocity;
  force->force = arc.gravity;
  BulletController::DoInit(msg, direction);
}

void BulletCurve::Collide(Ref<SceneObject> other) {
  BulletController::Collide(other);
  // The base call stops the velocity, but the lob's own gravity would set the projectile moving
  // again.
  force->force = kZero;
  GetTransform().SetPosition(Flat(GetTransform().Position()) + kUp * kLandedHeight);
  GetTransform().SetRotation(kNoRotation);
}

void BulletCurve::OnLateUpdate() {
  BulletController::OnLateUpdate();
  // Velocity is zero after landing, so the upright rotation set by Collide stays.
  if (forwardToTarget && rigid->velocity != kZero) GetTransform().SetForward(rigid->velocity);
}

void BulletCurve::OnDisable() {
  BulletController::OnDisable();
  force->force = kZero;
}
