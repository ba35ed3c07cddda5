#include "battle/units/creep_controller.h"

#include "audio_fx/fx_manager.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/units/animator_parameters.h"
#include "battle/weapons/weapon_controller.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"

using namespace engine;

namespace {

constexpr int kAttackAnimations = 3;
// Seconds without an attack after which a creep looks for a nearer target.
constexpr double kPatience = 5;
// How far from its victim a lobbed shot may land.
constexpr float kScatter = 3;

}  // namespace

void CreepController::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("delayToChasing", delayToChasing);
  fields("damage", damage);
}

void CreepController::OnCreate() {
  Character::OnCreate();
  idleState = std::make_unique<CharacterFinitState>(*this, fsm);
  chaseState = std::make_unique<ChaseFiniteState>(*this, fsm, GetAttackData());
  reload = std::make_unique<ReloadFiniteState>(*this, fsm, [this] {
    ArmChase();
    fsm.ChangeState(*idleState);
  });
  randomAttackSpeed = Random::Value() * 0.5f;
}

void CreepController::Init() {
  fsm.Initialize(*idleState);
  isAttacking = false;
  currentDamage = damage * EndlessFactor(DataManager::GameConfig().EndlessDmgScale());
  Enemy::Init();
  FxManager::EnemyInitFx(Position());
  ChangeTarget();
}

void CreepController::ChangeTarget() {
  target = nullptr;
  if (AlliesManager::AllyCount() == 0) return;
  const Vec3 here = Position();
  float nearest = 0;
  for (const Ref<AllyController>& ally : AlliesManager::Allies()) {
    const float distance = Length(Flat(ally->Position() - here));
    if (target && distance >= nearest) continue;
    nearest = distance;
    target = ally->Object();
  }
  targetTransform = target->GetTransform();
  ArmChase();
}

void CreepController::ArmChase() {
  enableToChasing = true;
  elapsedToChasing = 0;
}

void CreepController::OnUpdate() {
  // The dead have no state, and nor has a creep that still sleeps in its zone.
  if (!CurrentState()) return;
  // A soldier whose place a specialist has taken leaves without dying.
  if (target && !target->IsActive()) ChangeTarget();
  Unit::OnUpdate();
  if (AwaitChase()) return;
  if (isAttacking) {
    lastAttackTime = Time::Now();
    agent->updateRotation = false;
    return;
  }
  Steer();
  if (Time::Now() - lastAttackTime > kPatience) {
    lastAttackTime = Time::Now();
    ChangeTarget();
  }
}

bool CreepController::AwaitChase() {
  if (!enableToChasing || CurrentState() == chaseState.get() || CurrentState() == reload.get()) return false;
  if (elapsedToChasing < delayToChasing) {
    elapsedToChasing += Time::Delta();
    return false;
  }
  enableToChasing = false;
  fsm.ChangeState(*chaseState);
  lastAttackTime = Time::Now();
  return true;
}

// On the way a creep looks where it is going; otherwise, at its target.
void CreepController::Steer() {
  agent->updateRotation = CurrentState() == chaseState.get() && !chaseState->inAttackRange;
  if (agent->updateRotation) return;
  LookAtTarget();
  TurnTowardsForward();
}

void CreepController::GoToPoint(Vec3 destination) {
  if (isAttacking || !agent->IsEnabled()) return;
  Enemy::GoToPoint(destination);
  ResetTriggerAnimation({Param::kAttack});
  attackIndex = 0;
  SetAnimationFloat(Param::kAttackType, 0);
}

void CreepController::Attack() {
  StopMove();
  if (!target) return;
  SetAnimationFloat(Param::kAttackSpeed, static_cast<float>(GetAttackData().attackSpeed) - randomAttackSpeed, true);
  TriggerAnimation(Param::kAttack);
}

void CreepController::OnAnimatorTriggerHandle(const MessageAnimator& msg) {
  // An end counts in every state: one missed during the card pick would leave the creep frozen.
  if (msg.state == AnimationState::Exit) return OnAnimationEnded(msg.animId);
  if (!GameStateManager::IsIn(GameState::Play)) return;
  Character::OnAnimatorTriggerHandle(msg);
  if (msg.Is(AnimationID::Attack, AnimationState::Enter)) isAttacking = true;
  if (msg.Is(AnimationID::Attack, AnimationState::Trigger)) Strike();
}

void CreepController::OnAnimationEnded(AnimationID animation) {
  if (animation == AnimationID::Attack) {
    isAttacking = false;
    SetAnimationFloat(Param::kAttackType, ++attackIndex % kAttackAnimations);
  } else if (animation == AnimationID::Reload) {
    RefillMagazine();
    if (CurrentState() == reload.get()) reload->Cancel();
  }
}

void CreepController::Strike() {
  if (target && Length(FlatOffsetTo(targetTransform->Position())) < GetAttackData().attackRange) {
    MessageAttack blow = AttackMessage(currentDamage);
    blow.randomPos = Flat(Random::InsideUnitSphere()) * kScatter;
    weapon->OnFireHandle(blow);
  }
  // The blow may have ended the battle, and the cheering must not give way to a reload.
  if (--currentAmmo > 0 || !GameStateManager::IsIn(GameState::Play)) return;
  enableToChasing = false;
  fsm.ChangeState(*reload);
}

void CreepController::OnDeathHandle(const MessageAttack& msg) {
  Character::OnDeathHandle(msg);
  if (!CurrentState() || msg.victim != target) return;
  StopMove();
  fsm.ChangeState(*idleState);
  ChangeTarget();
}
