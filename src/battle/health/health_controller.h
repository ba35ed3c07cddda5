#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

class DeathHelper;
class RagdollController;
class SkinnedMeshHelper;
class Unit;

// A unit's hit points. They are full again on every spawn.
class HealthController final : public engine::Component {
 public:
  // Before upgrades and endless scaling.
  float startHP = 20;
  Ref<RagdollController> ragdoll;
  Event<> onTakeDamage;
  Event<> onDie;

  float Health() const { return health; }

  // Rolls the critical hit, and writes the outcome into `msg`.
  void TakeDamage(MessageAttack& msg);
  void Die(MessageAttack& msg);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnBuffActiveHandle(const MessageBuff& msg) { isShield = isShield || msg.eventID == EventID::OnUIShield; }
  void OnBuffDeActiveHandle(const MessageBuff& msg) { isShield = isShield && msg.eventID != EventID::OnUIShield; }
  void UpgradeHealth(Payload);

  Ref<Unit> unit;
  // An ally's tier.
  int level = 0;
  Ref<SkinnedMeshHelper> skinMeshHelper;
  Ref<DeathHelper> deathHelper;

  float health = 20;
  bool isDead = false;
  bool isShield = false;
  bool isBoss = false;
  bool shedsCoins = false;
  Subscriptions subscriptions;
};
