/*
 * Adds a skill to the creep's behaviour, driven by animation reports. Entering the skill animation
 * starts the reload state and posts the skill's event; entering a reload flips the flag that tells
 * the graph which kind comes next.
 */
#include "battle/units/boss_controller.h"

#include "battle/units/animator_parameters.h"
#include "engine/content/fields.h"

using namespace engine;

namespace {

constexpr float kDefaultSkillHeight = 2;

}  // namespace

void BossController::Describe(Fields& fields) {
  CreepController::Describe(fields);
  fields("skillType", skillType);
  fields("skillPos", skillPos);
}

void BossController::Init() {
  CreepController::Init();
  special = false;
  PostEvent(EventID::OnBossInit, Object());
}

void BossController::OnAnimatorTriggerHandle(const MessageAnimator& msg) {
  CreepController::OnAnimatorTriggerHandle(msg);
  if (!GameStateManager::IsIn(GameState::Play)) return;
  if (msg.Is(AnimationID::Skill, AnimationState::Enter)) UseSkill();
  if (msg.Is(AnimationID::Reload, AnimationState::Enter)) {
    // Starting from false after `Init`, the first reload sets it, the second clears it, and so on.
    special = !special;
    SetAnimationBool(Param::kSpecial, special);
  }
}

void BossController::UseSkill() {
  // Comes before the target check, so that a boss without a target still goes through its reload.
  fsm.ChangeState(*reload);
  if (!target) return;
  MessageAttack skill = AttackMessage(currentDamage);
  skill.bulletPos = skillPos ? skillPos->Position() : Position() + kUp * kDefaultSkillHeight;
  PostEvent(skillType, skill);
}
