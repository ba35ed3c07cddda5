#pragma once

#include <memory>

#include "battle/units/unit.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine
class WeaponController;

// A unit that walks the navigation mesh, carries a weapon and keeps a target.
class Character : public Unit {
 public:
  static constexpr const char* ENEMY_LAYER = "Enemy";
  static constexpr const char* ALLY_LAYER = "Player";

  Ref<SceneObject> target;
  // The level direction it wants to face; zero for none.
  Vec3 forward = engine::kZero;

  bool IsDead() const { return isDead; }
  Ref<engine::NavMeshAgent> Agent() const { return agent; }
  Ref<engine::Rigidbody> Rigid() const { return rigid; }
  // Also answers for a template.
  const AttackData& GetAttackData() const;

  void Init() override;
  void TakeDamage(MessageAttack& msg) override;
  void ResetAll() override;

  // Attacks, reloads and skills are timed by the reports of their animation states.
  virtual void OnAnimatorTriggerHandle(const MessageAnimator& msg);
  virtual void GoToPoint(Vec3 destination);
  virtual void Move(float /*speed*/, Vec3 /*director*/, Vec3 /*fw*/) {}
  // False for a character that has to stand still to reload.
  virtual bool MoveWhileReloading() { return false; }
  virtual void StopMove();
  virtual void Attack() {}

  // These set `forward`; they do not turn the body.
  void LookAtTarget() { LookAtTarget(targetTransform); }
  void LookAtTarget(Ref<Transform> t);
  void LookAtTarget(Vec3 direction) { forward = direction; }

  Vec3 FlatOffsetTo(Vec3 point) const { return engine::Flat(point - Position()); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnDeathHandle(const MessageAttack& msg) override;

  // One frame's turn of the body towards `forward`.
  void TurnTowardsForward();
  // An attack on the present target, from the muzzle.
  MessageAttack AttackMessage(float damage) const;
  void RefillMagazine();

  Ref<Transform> targetTransform;
  Ref<engine::NavMeshAgent> agent;
  Ref<engine::Rigidbody> rigid;
  Ref<engine::Collider> coli;
  Ref<WeaponController> weapon;
  int currentAmmo = 3;
  // After upgrades or endless scaling.
  float currentDamage = 3;

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  void Die();

  bool isDead = false;
  std::unique_ptr<FiniteState> deathState;
  std::unique_ptr<FiniteState> victoryState;
};
