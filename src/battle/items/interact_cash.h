#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SphereCollider;
}  // namespace engine

// A dropped coin. It tumbles and lies until a soldier comes near or the stage is won, then flies in and is counted.
class InteractCash final : public engine::Component {
 public:
  void DoInit(Vec3 velocity);
  void GoToTarget(SceneObject& collector);

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnLateUpdate() override;

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  void SetLoose(bool isLoose);

  Ref<engine::Rigidbody> rigid;
  // The one bounces on the ground, the other feels for soldiers.
  Ref<engine::BoxCollider> box;
  Ref<engine::SphereCollider> sphere;
  float speed = 10;
  float gravityScale = 2;
  // Seconds that it waits to be collected.
  float timeAlive = 10;

  Ref<Transform> target;
  double spawnTime = 0;
  float elapsed = 0;
  Subscriptions subscriptions;
};
