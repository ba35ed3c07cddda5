/*
 * Drives one soldier through a loop of messages, states and animations. Range reports fill
 * `targets`; while one is chosen, the standing state calls `Attack`, which merely starts an
 * animation. The entry of that animation comes back through `OnAnimatorTriggerHandle` and fires
 * the weapon. The last round switches to the reload state, and the end of the reload animation
 * switches back. Both states keep the soldier walking to `destination`.
 */
#include "battle/squad/ally_controller.h"

#include "audio_fx/fx_manager.h"
#include "battle/buffs/buff_manager.h"
#include "battle/states/combat_states.h"
#include "battle/units/animator_parameters.h"
#include "battle/weapons/weapon_controller.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"

using namespace engine;

namespace {

constexpr int kAimingLayer = 1;
constexpr float kQuickBlend = 0.25f;
constexpr float kSlowBlend = 0.5f;
constexpr float kBuffFactor = 2;

}  // namespace

void AllyController::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("scanByTeam", scanByTeam);
  fields("level", level);
}

void AllyController::OnCreate() {
  Character::OnCreate();
  // The agent only moves the soldier. Its facing comes from `forward`, which may point at an enemy
  // while it walks another way.
  agent->updateRotation = false;
  aOSState = std::make_unique<AttackOnStandingFiniteState>(*this, fsm);
  reload = std::make_unique<ReloadFiniteState>(*this, fsm, [this] { fsm.ChangeState(*aOSState); });
  randomAttackSpeed = Random::Value() * 0.5f;
}

void AllyController::OnEnable() {
  Character::OnEnable();
  subscriptions.Listen(scanByTeam ? EventID::OnAttackTeamInRange : EventID::OnAttackInRange, this,
                       &AllyController::OnAttackInRangeHandle);
  subscriptions.Listen(scanByTeam ? EventID::OnAttackTeamOutRange : EventID::OnAttackOutRange, this,
                       &AllyController::OnAttackOutRangeHandle);
  subscriptions.Listen(EventID::OnUIUpgradeDamage, this, &AllyController::OnUIUpgradeDamageHandle);
  subscriptions.Listen(EventID::OnUIUpgradeHealth, this, &AllyController::PlayUpgradeFx);
  subscriptions.Listen(EventID::OnUIUpgradeIncome, this, &AllyController::PlayUpgradeFx);
  subscriptions.Listen(EventID::OnBuffActive, this, &AllyController::OnBuffActiveHandle);
  subscriptions.Listen(EventID::OnBuffDeActive, this, &AllyController::OnBuffDeActiveHandle);
}

void AllyController::Init() {
  Object().layer = Layer::Named(ALLY_LAYER);
  targets.clear();
  fsm.Initialize(*aOSState);
  SetLayerWeight(kAimingLayer, 0, 0);
  // The buff messages report changes only, so a soldier that starts during a buff has to ask for
  // it here.
  isDamageUp = BuffManager::IsActive(EventID::OnUIDamageX2);
  isAtkSpeedUp = BuffManager::IsActive(EventID::OnUIAttackSpeedX2);
  // Whoever sets `manager` must do so after `Init`.
  manager = nullptr;
  UpgradeDamage();
  Character::Init();
  FxManager::PlayerInitFx(Position());
}

void AllyController::OnUpdate() {
  if (IsDead()) return;
  Unit::OnUpdate();
  LookAtTarget();
  TurnTowardsForward();
}

void AllyController::ResetAll() {
  Character::ResetAll();
  SetLayerWeight(kAimingLayer, 0, kSlowBlend);
}

void AllyController::GoToPoint(Vec3 position) {
  Character::GoToPoint(position);
  destination = position;
}

void AllyController::Move(float speed, Vec3 director, Vec3 fw) {
  WalkToSlot(speed);
  // The standing state passes zero for both vectors when there is no target, and the soldier then
  // faces the way it walks. Otherwise it faces the enemy.
  forward = Near(director, fw) ? Normalized(agent->DesiredVelocity()) : fw;
}

bool AllyController::MoveWhileReloading() {
  WalkToSlot(1);
  return true;
}

void AllyController::WalkToSlot(float speed) {
  agent->isStopped = false;
  agent->SetDestination(destination);
  // `speed` feeds the animation, not the agent. Within the stopping distance the legs rest.
  SetAnimationFloat(Param::kSpeedZ, agent->RemainingDistance() >= agent->stoppingDistance ? speed : 0, false);
}

void AllyController::StopMove() {
  Character::StopMove();
  SetAnimationFloat(Param::kSpeedZ, 0);
}

void AllyController::Attack() {
  if (!target) return;
  // The buff doubles the rate before the offset comes off: 1.5 with an offset of 0.2 gives 1.3, or
  // 2.8 when buffed.
  const float attackSpeed = static_cast<float>(GetAttackData().attackSpeed) * (isAtkSpeedUp ? kBuffFactor : 1);
  SetAnimationFloat(Param::kAttackSpeed, attackSpeed - randomAttackSpeed, true);
  TriggerAnimation(Param::kAttack);
}

void AllyController::OnAnimatorTriggerHandle(const MessageAnimator& msg) {
  Character::OnAnimatorTriggerHandle(msg);
  // The target may have been lost between the trigger and the start of the animation.
  if (msg.Is(AnimationID::Attack, AnimationState::Enter) && target) Fire();
  if (msg.Is(AnimationID::Reload, AnimationState::Exit)) {
    RefillMagazine();
    // The time-out may have left the reload already, and cancelling then would enter the standing
    // state a second time.
    if (CurrentState() == reload.get()) reload->Cancel();
  }
}

void AllyController::Fire() {
  MessageAttack shot = AttackMessage(currentDamage * (isDamageUp ? kBuffFactor : 1));
  weapon->OnFireHandle(shot);
  if (--currentAmmo <= 0) fsm.ChangeState(*reload);
}

void AllyController::OnAttackInRangeHandle(const MessageAttack& msg) {
  if (IsDead() || !IsMeantForMe(msg)) return;
  // A repeated report must not list an enemy twice, which would raise its chance in the random
  // pick.
  if (std::ranges::count(targets, msg.victim) == 0) targets.push_back(msg.victim);
  if (!target) target = Random::Pick(targets);
  CheckTargetTransform();
}

void AllyController::OnAttackOutRangeHandle(const MessageAttack& msg) {
  if (!IsDead() && IsMeantForMe(msg)) ChangeTarget(msg.victim);
}

void AllyController::OnDeathHandle(const MessageAttack& msg) {
  Character::OnDeathHandle(msg);
  if (!IsDead()) {
    ChangeTarget(msg.victim);
  } else if (msg.victim == Object()) {
    SetLayerWeight(kAimingLayer, 0, kQuickBlend);
  }
}

void AllyController::ChangeTarget(Ref<SceneObject> lost) {
  std::erase(targets, lost);
  // With A, B and C listed and B chosen, losing A keeps B, while losing B picks A or C.
  if (lost != target) return;
  target = targets.empty() ? nullptr : Random::Pick(targets);
  if (target) targetTransform = target->GetTransform();
  CheckTargetTransform();
}

void AllyController::CheckTargetTransform() {
  SetLayerWeight(kAimingLayer, target ? 1 : 0, target ? kQuickBlend : kSlowBlend);
  if (!target) targetTransform = nullptr;
  if (targetTransform) targetTransform = target->GetTransform();
}

void AllyController::UpgradeDamage() {
  const GameConfig& config = DataManager::GameConfig();
  // The first upgrade level adds nothing. With a base of 10, 2 per level, 3 allies per level and
  // upgrade level 4, a level-2 soldier gets 9 * (10 + 3 * 2) = 144.
  const double upgrades = std::max(DataManager::UserData()->UpgradeDamage() - 1, 0);
  currentDamage = static_cast<float>(std::pow(config.AllyPerLevel(), level) *
                                     (config.DamageBase() + upgrades * config.DamagePerLevel()));
}

void AllyController::OnUIUpgradeDamageHandle(Payload) {
  PlayUpgradeFx({});
  UpgradeDamage();
}

void AllyController::PlayUpgradeFx(Payload) { FxManager::PlayerInitFx(Position()); }

// Plain flags, so activating a buff that is already active does not stack it. Other buffs are
// ignored.
void AllyController::SetBuff(EventID buff, bool isActive) {
  if (buff == EventID::OnUIAttackSpeedX2) isAtkSpeedUp = isActive;
  if (buff == EventID::OnUIDamageX2) isDamageUp = isActive;
}
