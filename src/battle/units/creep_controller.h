#pragma once

#include "battle/states/combat_states.h"
#include "battle/units/enemy.h"

// An enemy that picks the nearest soldier, chases it, attacks it when in range and reloads when it has run dry.
class CreepController : public Enemy {
 public:
  void Init() override;
  void OnAnimatorTriggerHandle(const MessageAnimator& msg) override;
  void GoToPoint(Vec3 destination) override;
  void Attack() override;

  void ChangeTarget();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  void OnDeathHandle(const MessageAttack& msg) override;

  std::unique_ptr<FiniteState> reload;

 private:
  void ArmChase();
  // True in the frame in which the chase begins.
  bool AwaitChase();
  void Steer();
  void Strike();
  void OnAnimationEnded(AnimationID animation);

  // Seconds from getting a target to chasing it.
  float delayToChasing = 0.2f;
  float damage = 10;

  std::unique_ptr<ChaseFiniteState> chaseState;
  std::unique_ptr<FiniteState> idleState;
  // Attacks since it last moved; they cycle through three animations.
  int attackIndex = 0;
  bool enableToChasing = false;
  float elapsedToChasing = 0;
  // Taken off the attack speed, so that no two creeps keep the same beat.
  float randomAttackSpeed = 0;
  bool isAttacking = false;
  double lastAttackTime = 0;
};
