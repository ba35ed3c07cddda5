/*
 * Shows battle effects by moving shared particle systems to a position and emitting one particle
 * there. Static calls go through the instance set in OnCreate. Warnings wait in a routine on that
 * instance before they emit, while cash labels come from an object pool. Item pickups arrive as
 * events and reach the same cash path as direct calls. A debug mode emits a chosen system where
 * the pointer hits the ground.
 */
#include "audio_fx/fx_manager.h"

#include "audio_fx/efx_money.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "quillkit/event_dispatcher.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kMoneyLabels = 15;
constexpr float kLargestSmallWarning = 2;
constexpr float kTestRayLength = 1000;
constexpr float kTestSpacing = 2;

// Moving the system before emitting lets one system serve many places, one after another.
void EmitAt(ParticleSystem& system, Vec3 position) {
  system.GetTransform().SetPosition(position);
  system.Emit(1);
}

// Takes the message by value because the routine outlives the caller's reference. The limit
// belongs to the small effect: size 2 emits the small system, size 2.5 the big one.
Routine Warn(MessageEffect msg, Ref<ParticleSystem> small, Ref<ParticleSystem> big) {
  co_await Seconds(msg.time);
  EmitAt(msg.size <= kLargestSmallWarning ? *small : *big, msg.position);
}

}  // namespace

void FxManager::Describe(Fields& fields) {
  fields("efxMoney", efxMoney).Required();
  fields("hitFx", hitFx).Required();
  fields("hitCritFx", hitCritFx).Required();
  fields("explosionSmallFx", explosionSmallFx).Required();
  fields("explosionBigFx", explosionBigFx).Required();
  fields("playerInitFx", playerInitFx).Required();
  fields("enemyInitFx", enemyInitFx).Required();
  fields("warningPlayerSmallFx", warningPlayerSmallFx).Required();
  fields("warningPlayerBigFx", warningPlayerBigFx).Required();
  fields("warningEnemySmallFx", warningEnemySmallFx).Required();
  fields("warningEnemyBigFx", warningEnemyBigFx).Required();
  fields("isDebug", isDebug);
  fields("groundLayer", groundLayer);
  fields("particleTest", particleTest);
  fields("emit", emit);
}

void FxManager::OnCreate() {
  instance = this;
  // The pool must exist before OnCash spawns from it, so it is set up together with the instance.
  ObjectPool::CreatePool(efxMoney, kMoneyLabels);
}

// OnDisable has to pass the same event, object and method for the removal to match this
// registration.
void FxManager::OnEnable() { RegisterListener(EventID::OnItemPickUp, {this, &FxManager::OnItemPickUp}); }

void FxManager::OnDisable() { RemoveListener(EventID::OnItemPickUp, {this, &FxManager::OnItemPickUp}); }

void FxManager::PlayerInitFx(Vec3 position) {
  if (instance) EmitAt(*instance->playerInitFx, position);
}

// The effect is emitted first and the routine then lasts one more frame, so a routine that awaits
// it goes on after the effect has been started.
Routine FxManager::DOPlayerInitFx(Vec3 position) {
  PlayerInitFx(position);
  co_await NextFrame();
}

void FxManager::EnemyInitFx(Vec3 position) {
  if (instance) EmitAt(*instance->enemyInitFx, position);
}

void FxManager::TakeDamageFx(Vec3 position, bool isCrit) {
  if (instance) EmitAt(isCrit ? *instance->hitCritFx : *instance->hitFx, position);
}

void FxManager::ExplosionSmallFx(const MessageEffect& msg) {
  if (instance) EmitAt(*instance->explosionSmallFx, msg.position);
}

void FxManager::ExplosionBigFx(const MessageEffect& msg) {
  if (instance) EmitAt(*instance->explosionBigFx, msg.position);
}

void FxManager::WarningPlayerFx(const MessageEffect& msg) {
  if (instance) instance->StartRoutine(Warn(msg, instance->warningPlayerSmallFx, instance->warningPlayerBigFx));
}

void FxManager::WarningEnemyFx(const MessageEffect& msg) {
  if (instance) instance->StartRoutine(Warn(msg, instance->warningEnemySmallFx, instance->warningEnemyBigFx));
}

// A value of 25 gives the label "+25". The label is spawned under this object's transform and
// DoInit sets a local position, so the given position counts relative to this object.
void FxManager::OnCash(int value, Vec3 position) {
  if (instance)
    ObjectPool::Spawn(instance->efxMoney, instance->GetTransform()).DoInit(fmt::format("+{}", value), position);
}

void FxManager::OnItemPickUp(const MessageInteractItem& item) {
  // Other kinds of item raise the same event and are passed over here.
  if (item.interactType == InteractType::Cash) OnCash(item.value, item.position);
}

void FxManager::OnUpdate() {
  // The camera test comes last but is needed: EmitTestAtPointer uses the main camera without
  // checking it again. The test system is optional, unlike the required effects.
  if (isDebug && particleTest && Input::PointerWentDown() && Camera::Main()) EmitTestAtPointer();
}

void FxManager::EmitTestAtPointer() {
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
  const auto hit = Physics::Raycast(ray.origin, ray.direction, kTestRayLength, groundLayer);
  if (!hit) return;

  // A scale set here stays on the system. Without one, the emission uses whatever scale the system
  // already has.
  const auto emitBeside = [&](Vec3 side, std::optional<float> scale) {
    if (scale) particleTest->GetTransform().localScale = Vec3(*scale);
    EmitAt(*particleTest, hit->point + side * kTestSpacing);
  };
  EmitAt(*particleTest, hit->point);
  // The tests run from the highest count down, so with more than one place the last emission
  // leaves the scale at 1 for the next press. With emit at 3, the hit point comes first, then the
  // left at scale 2 and the right at scale 1.
  if (emit > 4) emitBeside(kForward, std::nullopt);
  if (emit > 3) emitBeside(-kForward, 5);
  if (emit > 2) emitBeside(-kRight, 2);
  if (emit > 1) emitBeside(kRight, 1);
}
