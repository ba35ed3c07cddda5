#pragma once

#include <optional>
#include <span>

#include "engine/content/event.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/roster.h"

namespace engine {

// Emits and moves particles. A stopped system costs nothing.
class ParticleSystem final : public Component, public RosterMember<ParticleSystem> {
 public:
  // Whether particles stay where they were born or move with the object.
  NAMED_MEMBER_ENUM(Space, World, Local);

  // The bursts that one particle set off. Their particles are worked out from the seed when they are drawn.
  struct Salvo {
    Emitter emitter;
    std::uint64_t seed = 0;
    float age = 0;
  };

  Asset<ParticleEffect> effect;
  Space space = Space::World;
  bool playOnEnable = false;
  bool realTime = false;
  // `Play` emits `count` particles at once, then `emissionRate` a second for `duration` seconds. A loop repeats both.
  int count = 0;
  float emissionRate = 0;
  float duration = 1;
  bool loop = false;
  int maxParticles = 200;
  // Raised when emission has ended and the last particle has died; not by disabling.
  Event<> onStopped;

  // Starts emitting, or starts over; live particles stay. Like `Emit`, it does nothing while disabled.
  void Play();
  // Ends the emission; live particles run their course.
  void Stop() { isEmitting = false; }
  void Clear();
  // Emits now, from where the object is now.
  void Emit(int particleCount);
  // Neither emitting nor showing anything.
  bool IsStopped() const { return RosterSlot() < 0; }

  // The longest life that a new particle may get.
  float StartLifetime() const;
  // Gives every new particle this life.
  void SetStartLifetime(float seconds) { startLifetime = seconds; }

  // The live particles, oldest first, to read and to change. Valid until the next emission or frame.
  std::span<Particle> Particles() { return particles; }
  std::span<const Particle> Particles() const { return particles; }
  std::span<const Salvo> Salvos() const { return salvos; }
  // The nearest overlay on the object or above it, which paints the particles in its own turn; null outside them all.
  const Overlay* HoldingOverlay() const { return holdingOverlay.Get(); }

  // Steps every playing system by one frame.
  static void UpdateAll();

  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnCreate() override { FindHoldingOverlay(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnAncestryChanged() override { FindHoldingOverlay(); }

 private:
  void FindHoldingOverlay();
  void Step(float seconds);
  void StepEmission(float seconds);

  std::vector<Particle> particles;
  std::vector<Salvo> salvos;
  std::optional<float> startLifetime;
  // Kept as the hierarchy changes, since painting asks for it every frame.
  Ref<Overlay> holdingOverlay;
  bool isEmitting = false;
  float emissionTime = 0;
  // The part of a particle that the rate has earned but not yet emitted.
  double owed = 0;
};

}  // namespace engine
