/*
 * Takes a character from scenery to fighter to corpse and back to the pool. `OnCreate` gathers its
 * components, `OnEnable` puts it to sleep, and `Init` wakes it with fresh ammunition and no
 * target. A death event naming it leads to `Die`, which clears its state, sinks the body and
 * recycles the object. `isDead` stays set until the next `Init`, so a reused body needs that call
 * before it can be hurt again.
 */
#include "battle/units/character.h"

#include "audio_fx/fx_manager.h"
#include "battle/health/health_controller.h"
#include "battle/health/ragdoll_controller.h"
#include "battle/states/reaction_states.h"
#include "battle/units/character_cacher.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr float kDamageFxHeight = 1.6f;
constexpr float kTurnRate = 20;

// A body lies for a while, then sinks out of sight.
constexpr float kLyingTime = 1.5f;
constexpr float kSinkingTime = 1;
constexpr float kSunkHeight = -3;

}  // namespace

void Character::Describe(Fields& fields) {
  Unit::Describe(fields);
  fields("agent", agent);
  fields("rigid", rigid);
  fields("coli", coli);
  fields("weapon", weapon);
}

void Character::OnCreate() {
  Unit::OnCreate();
  // References set in the content win; the search fills the gaps. `rigid` may still be null
  // afterwards, hence the checks before its use.
  if (!rigid) rigid = GetComponent<Rigidbody>();
  if (!coli) coli = GetComponent<Collider>();
  if (!agent) agent = GetComponent<NavMeshAgent>();
  if (!weapon) weapon = GetComponentInChildren<WeaponController>();
  if (!anim) throw std::runtime_error(Name() + " => Animator is not exist!!!");
  if (!weapon) throw std::runtime_error(Name() + " => WeaponController is not exist!!!");
  deathState = std::make_unique<DeathFiniteState>(*this, fsm);
  victoryState = std::make_unique<VictoryFiniteState>(*this, fsm);
}

// Until `Init` a character is scenery: it has no state, draws no fire and stays where it is put.
void Character::OnEnable() {
  Unit::OnEnable();
  subscriptions.ListenToStates(this, &Character::OnGameStateChanged);
  Object().layer = Layer::Named(DEAD_LAYER);
  agent->SetEnabled(false);
  fsm.Clear();
}

void Character::OnDisable() {
  // The base ends the tweens filed under the object, such as layer blends. The sinking is filed
  // under the transform and needs its own kill.
  Unit::OnDisable();
  // A body that went on sinking in the pool would be recycled twice, and so destroyed.
  Tween::Kill(GetTransform());
}

const AttackData& Character::GetAttackData() const {
  // `weapon` is still null where `OnCreate` has not run, so the children are searched then; one of
  // them must hold a weapon.
  return (weapon ? weapon : GetComponentInChildren<WeaponController>())->attackData;
}

void Character::Init() {
  Unit::Init();
  target = nullptr;
  targetTransform = nullptr;
  isDead = false;
  currentAmmo = GetAttackData().ammo;
  forward = kZero;
  agent->SetEnabled(true);
  // The body may have been placed while the agent was off, so the agent is brought to it before it
  // steers again.
  agent->Warp(Position());
  agent->updatePosition = true;
  CharacterCacher::Cache(*anim, *this);
}

void Character::TakeDamage(MessageAttack& msg) {
  // Blows that land after death show no effect and do no damage.
  if (isDead) return;
  FxManager::TakeDamageFx(Position() + kUp * kDamageFxHeight, msg.isCrit);
  Unit::TakeDamage(msg);
}

void Character::ResetAll() {
  // Neither the dead nor the sleeping cheer: a state would wake them.
  if (!CurrentState()) return;
  StopMove();
  target = nullptr;
  targetTransform = nullptr;
  fsm.ChangeState(*victoryState);
}

void Character::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current == GameState::WaitGameOver || current == GameState::WaitComplete) ResetAll();
  if (current == GameState::WaveInit) StopMove();
}

void Character::OnDeathHandle(const MessageAttack& msg) {
  if (msg.victim == Object()) Die();
}

void Character::Die() {
  Object().layer = Layer::Named(DEAD_LAYER);
  isDead = true;
  fsm.Clear();
  // Must precede switching off the agent: `Enemy::StopMove` halts it only while it is enabled.
  StopMove();
  agent->SetEnabled(false);
  // Without a parent the local height is the world height, so the body ends at -3 wherever it hung
  // before.
  GetTransform().SetParent(nullptr);
  // The body is recycled 2.5 seconds after death: 1.5 lying, then 1 sinking.
  Tween::LocalMoveY(GetTransform(), kSunkHeight, kSinkingTime)
      .SetDelay(kLyingTime)
      .OnStart([this] {
        if (health->ragdoll) health->ragdoll->OnRecycleHandle();
      })
      .OnComplete([this] { ObjectPool::Recycle(Object()); });
}

void Character::OnAnimatorTriggerHandle(const MessageAnimator& msg) {
  if (weapon) weapon->OnAnimatorTriggerHandle(msg);
}

void Character::GoToPoint(Vec3) {
  // The base drops leftover velocity and ignores the destination; overrides such as
  // `Enemy::GoToPoint` do the walking.
  if (rigid) rigid->velocity = kZero;
}

void Character::StopMove() {
  // Multiplies by component, so the vertical part survives and a fall goes on: (3, -2, 1) becomes
  // (0, -2, 0).
  if (rigid) rigid->velocity *= kUp;
}

void Character::LookAtTarget(Ref<Transform> t) {
  // Without a target the last direction stays.
  if (t) forward = Normalized(FlatOffsetTo(t->Position()));
}

void Character::TurnTowardsForward() {
  if (Flat(forward) == kZero) return;
  // The test below expects `forward` to have unit length. Facing (0, 0, 1) with `forward` at (0,
  // 0, -1), the goal becomes (-1, 0, 0), a sideways step that later frames finish.
  const Vec3 facing = GetTransform().Forward();
  // Blending straight through zero would leave a body that must turn about facing the wrong way for good.
  const Vec3 goal = glm::dot(facing, forward) < -0.999f ? glm::cross(kUp, forward) : forward;
  // A frame of 1/60 second covers a third of the way; from 1/20 second on, the clamp makes the
  // turn complete at once.
  GetTransform().SetForward(Lerp(facing, goal, Clamp01(Time::Delta() * kTurnRate)));
}

// The victim is whatever `target` holds, null included, so callers check it first, as
// `BossController::UseSkill` does.
MessageAttack Character::AttackMessage(float damage) const {
  return {.attacker = Object(),
          .victim = target,
          .bulletPos = weapon->BulletPos(),
          .damage = damage,
          .attackData = weapon->attackData};
}

void Character::RefillMagazine() { currentAmmo = GetAttackData().ammo; }
