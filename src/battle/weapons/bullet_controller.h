#pragma once

#include "battle/messages.h"

namespace engine {
class ConstantForce;
class Rigidbody;
}  // namespace engine

// A projectile. It only flies; what its launch and its impact do is bound to its two events by its template.
class BulletController : public engine::Component {
 public:
  // The shot's message; after an impact, a copy whose victim is what was hit.
  MessageAttack messageAttack;
  // The expected time of flight.
  float timeToMove = 0;
  // Seconds from the impact to its effects. It must stay below `delayToRecycle`.
  float delayToExplose = 0;
  std::string soundOnLauched;
  std::string soundCollided;

  virtual void DoInit(const MessageAttack& msg, Vec3 direction);

  void Describe(engine::Fields& fields) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnLateUpdate() override;

 protected:
  // `other` is null at the end of the projectile's life.
  virtual void Collide(Ref<SceneObject> other);
  void DoCollide();

  Ref<engine::Rigidbody> rigid;
  // 0 or less is no limit.
  float timeAlive = 0;

 private:
  Ref<SceneObject> visual;
  float delayToRecycle = 2;
  Event<> onLauched;
  Event<> onCollided;

  bool isCollided = false;
  float elapsedRecycle = 0;
  float elapsedAlive = 0;
};

// Flies level, as far as its weapon reaches.
class BulletStraight final : public BulletController {
 public:
  void DoInit(const MessageAttack& msg, Vec3 direction) override;

  void Describe(engine::Fields& fields) override;

 private:
  void Collide(Ref<SceneObject> other) override;

  float speed = 10;
  // How many things it hits and passes before one stops it.
  int numOfThrough = 0;
  int through = 0;
};

// Is lobbed to where its victim stood, and flies until it touches something.
class BulletCurve final : public BulletController {
 public:
  void DoInit(const MessageAttack& msg, Vec3 direction) override;

  void Describe(engine::Fields& fields) override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void Collide(Ref<SceneObject> other) override;

  Ref<engine::ConstantForce> force;
  float maxHeight = 2;
  // The strength of the lob's own gravity.
  float mass = 60;
  bool forwardToTarget = false;
};
