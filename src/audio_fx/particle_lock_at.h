#pragma once

#include "engine/prelude.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

// Particles that fly to a target near the end of their life, as coins do to the coin counter.
// The system simulates in world space.
class ParticleLockAt final : public engine::Component {
 public:
  // Raised for every particle that ends, with the number alive in that frame.
  Delegate<int> OnEmitDone;
  // How many were asked for since the system last stopped.
  int NumParticlesAlive = 0;

  // Emits `count` particles a second. A null `from` or `to` keeps the present place or target.
  void Emit(int count, Ref<Transform> from = nullptr, Ref<Transform> to = nullptr);
  void Emit(int count, Vec3 fromPos);
  void Init();

  float StartLifetime() const { return startLifetime; }
  void SetStartLifetime(float seconds);
  Ref<Transform> TargetTransform() const { return target; }
  // Ignores null.
  void SetTargetTransform(Ref<Transform> value);
  Vec3 TargetPosition() const { return target->Position(); }
  void SetTargetPosition(Vec3 position) { target->SetPosition(position); }
  Vec3 FromPosition() const { return GetTransform().Position(); }
  void SetFromPosition(Vec3 position) { GetTransform().SetPosition(position); }
  // Moves the emitter to the x and y of `from`. Ignores null.
  void SetTransfromParticle(Ref<Transform> from);

  void Describe(engine::Fields& fields) override;
  void OnEnable() override { Init(); }
  void OnLateUpdate() override;

 private:
  void Home(engine::Particle& flier, Vec3 goal) const;

  Ref<Transform> target;
  Ref<engine::ParticleSystem> particle;
  // How fast a particle turns into its flight, and the degrees added to that heading.
  float drift = 10;
  float deltaAngle = 90;
  bool isRotation = false;
  // The pull grows from nothing to full over a particle's last `lockAtTime` seconds.
  float lockAtTime = 1;
  float startLifetime = 5;
  float distanceToKill = 0.025f;
  // The z of the point that they fly to.
  float posZ = 0;
};
