#pragma once

#include "battle/units/creep_controller.h"

// A creep that announces itself, and whose every other reload is a skill.
class BossController final : public CreepController {
 public:
  // The event that the skill posts.
  EventID skillType = EventID::BossSkillGrenade;

  void Init() override;
  void OnAnimatorTriggerHandle(const MessageAnimator& msg) override;

  void Describe(engine::Fields& fields) override;

 private:
  void UseSkill();

  // Where the skill's projectiles start.
  Ref<Transform> skillPos;
  bool special = false;
};
