#pragma once

#include "battle/units/character.h"

class AlliesManager;

// One soldier: it walks to its slot in the formation, and fires at one of the enemies in range, picked at random.
class AllyController final : public Character {
 public:
  Ref<AlliesManager> manager;

  void Init() override;
  void ResetAll() override;
  void OnAnimatorTriggerHandle(const MessageAnimator& msg) override;
  // Sets the slot to walk to.
  void GoToPoint(Vec3 position) override;
  void Move(float speed, Vec3 director, Vec3 fw) override;
  bool MoveWhileReloading() override;
  void StopMove() override;
  void Attack() override;

  void UpgradeDamage();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void OnDeathHandle(const MessageAttack& msg) override;
  void OnAttackInRangeHandle(const MessageAttack& msg);
  void OnAttackOutRangeHandle(const MessageAttack& msg);
  void OnUIUpgradeDamageHandle(Payload);
  void PlayUpgradeFx(Payload);
  void OnBuffActiveHandle(const MessageBuff& msg) { SetBuff(msg.eventID, true); }
  void OnBuffDeActiveHandle(const MessageBuff& msg) { SetBuff(msg.eventID, false); }

  bool IsMeantForMe(const MessageAttack& report) const { return scanByTeam || report.attacker == Object(); }
  // `lost` is dead or out of range.
  void ChangeTarget(Ref<SceneObject> lost);
  void CheckTargetTransform();
  void SetBuff(EventID buff, bool isActive);
  void WalkToSlot(float speed);
  void Fire();

  // Whether targets come from the squad's radar, or from the soldier's own sensor.
  bool scanByTeam = true;
  // Each level is worth `allyPerLevel` soldiers of the one below.
  int level = 0;

  bool isDamageUp = false;
  bool isAtkSpeedUp = false;
  std::unique_ptr<FiniteState> aOSState;
  std::unique_ptr<FiniteState> reload;
  std::vector<Ref<SceneObject>> targets;
  Vec3 destination = engine::kZero;
  // Taken off the attack speed, so that no two soldiers keep the same beat.
  float randomAttackSpeed = 0;
};
