/*
 * Moves a pooled coin through two phases, told apart by `target`. While that is null, physics
 * drives the coin and `elapsed` counts towards `timeAlive`, after which the coin is recycled
 * uncounted. `GoToTarget` sets it, on a player's touch or at WaitComplete, and from then on
 * `OnLateUpdate` flies the coin to the collector, posts the pickup and recycles it.
 */
#include "battle/items/interact_cash.h"

#include "battle/units/character_cacher.h"
#include "battle/units/unit.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kValue = 5;
// A coin is seen to drop before it can be taken.
constexpr double kUntouchableTime = 0.5;
constexpr float kArrivalDistance = 0.5f;
constexpr float kCollectedScale = 0.2f;
constexpr float kShrinkingTime = 1;

float RandomAngle() { return static_cast<float>(Random::Range(0, 36) * 10); }

}  // namespace

void InteractCash::Describe(Fields& fields) {
  fields("rigid", rigid).Required();
  fields("box", box).Required();
  fields("sphere", sphere).Required();
  fields("speed", speed);
  fields("gravityScale", gravityScale);
  fields("timeAlive", timeAlive);
}

// After a collection a pooled coin is still shrunk, kinematic and bound to its old target, so all
// of this is reset here.
void InteractCash::OnEnable() {
  target = nullptr;
  SetLoose(true);
  GetTransform().localScale = kOne;
  spawnTime = Time::Now();
  elapsed = 0;
  rigid->AddForce(kGravity * gravityScale, ForceMode::Acceleration);
  subscriptions.ListenToStates(this, &InteractCash::OnGameStateChanged);
}

void InteractCash::OnDisable() {
  subscriptions.Clear();
  Tween::Kill(GetTransform());
}

void InteractCash::DoInit(Vec3 velocity) {
  rigid->velocity = velocity;
  GetTransform().SetRotation(Euler({RandomAngle(), RandomAngle(), RandomAngle()}));
}

void InteractCash::OnTriggerEnter(Collider& other) {
  if (!target && other.Object().tag == kPlayerTag && Time::Now() - spawnTime >= kUntouchableTime)
    GoToTarget(other.Object());
}

void InteractCash::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current != GameState::WaitComplete) return;
  // This also redirects coins already in flight and ignores the untouchable time. With no
  // character to pick, a loose coin stays until its time runs out.
  if (const Ref<Unit> collector = CharacterCacher::GetRandom()) GoToTarget(collector->Object());
}

void InteractCash::GoToTarget(SceneObject& collector) {
  // Ends the shrinking of a coin that is already in flight before another starts.
  Tween::Kill(GetTransform());
  Tween::Scale(GetTransform(), kCollectedScale, kShrinkingTime);
  target = collector.GetTransform();
  SetLoose(false);
}

void InteractCash::SetLoose(bool isLoose) {
  box->SetEnabled(isLoose);
  sphere->SetEnabled(isLoose);
  rigid->SetKinematic(!isLoose);
}

void InteractCash::OnLateUpdate() {
  if (!target) {
    if (elapsed >= timeAlive) return ObjectPool::Recycle(Object());
    elapsed += Time::Delta();
    return;
  }
  const Vec3 position = GetTransform().Position();
  // At speed 10 and a frame of 0.02 seconds the coin moves at most 0.2 units. The target's
  // position is read anew each time, to follow a moving soldier.
  if (Distance(position, target->Position()) >= kArrivalDistance) {
    return GetTransform().SetPosition(MoveTowards(position, target->Position(), speed * Time::Delta()));
  }
  PostEvent(EventID::OnItemPickUp,
            MessageInteractItem{
                .interactType = InteractType::Cash, .source = Object(), .value = kValue, .position = position});
  ObjectPool::Recycle(Object());
}
