#pragma once

#include "battle/messages.h"
#include "engine/prelude.h"

namespace engine {
class ParticleSystem;
}

class EfxMoney;

// The battle's effects. Each kind has one particle system, which is moved to the spot and emits once, so that nothing
// is created while a stage runs. Without an instance the operations do nothing.
class FxManager final : public engine::Component {
 public:
  static inline Static<Ref<FxManager>> instance;

  static void PlayerInitFx(Vec3 position);
  static engine::Routine DOPlayerInitFx(Vec3 position);
  static void EnemyInitFx(Vec3 position);
  static void TakeDamageFx(Vec3 position, bool isCrit);
  static void ExplosionSmallFx(const MessageEffect& msg);
  static void ExplosionBigFx(const MessageEffect& msg);
  // These two appear after the message's time.
  static void WarningPlayerFx(const MessageEffect& msg);
  static void WarningEnemyFx(const MessageEffect& msg);
  // A rising "+N".
  static void OnCash(int value, Vec3 position);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  using System = Ref<engine::ParticleSystem>;

  void OnItemPickUp(const MessageInteractItem& item);
  void EmitTestAtPointer();

  Ref<EfxMoney> efxMoney;
  System hitFx, hitCritFx;
  System explosionSmallFx, explosionBigFx;
  System playerInitFx, enemyInitFx;
  System warningPlayerSmallFx, warningPlayerBigFx;
  System warningEnemySmallFx, warningEnemyBigFx;

  // For trying out an effect: with `isDebug`, a press on the ground emits `particleTest` at `emit` places.
  bool isDebug = false;
  engine::LayerMask groundLayer;
  System particleTest;
  int emit = 1;
};
