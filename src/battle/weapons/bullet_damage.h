#pragma once

#include "battle/messages.h"

class BulletController;

// Turns a projectile's impact into attacks. The template binds its operations to the projectile's events.
class BulletDamage : public engine::Component {
 public:
  virtual void Ins_DoDamage() = 0;

  void Describe(engine::Fields& fields) override;

 protected:
  Ref<BulletController> bullet;
};

// Hurts the one thing that was hit.
class DamageSingle final : public BulletDamage {
 public:
  void Ins_DoDamage() override;
};

// Hurts everything around the impact.
class DamageAOE final : public BulletDamage {
 public:
  void Ins_DoLauch() { UpdateMsgEffect(); }
  void Ins_DoDamage() override;
  void Explose();

  // A mark on the ground where a shot against that side will land.
  void WarningPlayerFx();
  void WarningEnemyFx();
  void ExplosionSmallFx();
  void ExplosionBigFx();

  // The place and size of the blast, from the launch until it goes off.
  std::optional<MessageEffect> ComingBlast() const { return isComing ? std::optional(messageEffect) : std::nullopt; }

  void Describe(engine::Fields& fields) override;
  // A shell taken again from the pool brings no blast with it.
  void OnEnable() override {
    isComing = false;
    messageEffect.size = aoeRange;
  }

 private:
  // Aims the effect at where the shot will land, timed so that a warning ends with the blast.
  const MessageEffect& UpdateMsgEffect();
  const MessageEffect& BlastEffect();

  engine::LayerMask targetLayer;
  float aoeRange = 1.5f;
  // How long a warning mark lasts.
  float particleTime = 2;

  MessageEffect messageEffect;
  bool isComing = false;
};
