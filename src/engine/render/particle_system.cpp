/*
 * Runs particle systems from Play or Emit until their last particle and burst are gone. Both calls
 * put the system in the roster, and UpdateAll steps what it finds there, once per call. A system
 * that no longer emits and holds no particles or salvos leaves the roster, and then its onStopped
 * listeners run.
 */
#include "engine/render/particle_system.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Apart from `Random`, so that a change to an effect never changes the course of a battle.
struct ParticleRandom {
  RandomStream stream{1};
};

}  // namespace

// Restarts the emission clock but leaves living particles alone. With neither loop nor a rate, the
// opening count is all that comes out.
void ParticleSystem::Play() {
  if (!effect || !IsActiveAndEnabled()) return;
  Roster<ParticleSystem>::Join(*this);
  isEmitting = loop || emissionRate > 0;
  emissionTime = 0;
  owed = 0;
  Emit(count);
}

void ParticleSystem::Clear() {
  particles.clear();
  salvos.clear();
}

void ParticleSystem::Emit(int particleCount) {
  if (particleCount <= 0 || !effect || !IsActiveAndEnabled()) return;
  // Emit can be called without Play, and outside the roster the new particles would never be
  // stepped.
  Roster<ParticleSystem>::Join(*this);
  // In local space the emitter stays at the origin with scale 1, as the transform is applied when
  // painting.
  Emitter emitter;
  if (space == Space::World) {
    emitter = {{GetTransform().Position(), GetTransform().Rotation()}, GetTransform().WorldScale().x};
  }
  RandomStream& random = Service<ParticleRandom>().stream;
  for (int i = 0; i < particleCount && std::ssize(particles) < maxParticles; ++i) {
    Particle& particle = particles.emplace_back(effect->Spawn(emitter, random));
    if (startLifetime) particle.startLifetime = particle.remainingLifetime = *startLifetime;
    // At the cap on salvos, particles still appear but set off no bursts.
    if (effect->bursts.empty() || std::ssize(salvos) >= maxParticles) continue;
    salvos.push_back({{{particle.position, emitter.pose.rotation}, emitter.scale}, random.Next()});
  }
}

float ParticleSystem::StartLifetime() const { return startLifetime.value_or(effect ? effect->lifetime.max : 0); }

void ParticleSystem::UpdateAll() {
  const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
  // Held as Refs because a listener may destroy a system later in the list.
  std::vector<Ref<ParticleSystem>> finished;
  for (ParticleSystem* system : Roster<ParticleSystem>::All()) {
    system->Step(system->realTime ? realDelta : gameDelta);
    if (!system->isEmitting && system->particles.empty() && system->salvos.empty()) finished.emplace_back(system);
  }
  // All leave before any listener runs, since a listener may play or destroy any of them.
  for (const Ref<ParticleSystem>& system : finished) Roster<ParticleSystem>::Leave(*system);
  for (const Ref<ParticleSystem>& system : finished) {
    // Tested again, since an earlier listener may have started this one anew.
    if (system && system->IsStopped()) Guarded(system->Name(), [&] { system->onStopped(); });
  }
}

// Emission comes last, so new particles are not aged by the step that made them.
void ParticleSystem::Step(float seconds) {
  for (Particle& particle : particles) effect->Advance(particle, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

  for (Salvo& salvo : salvos) salvo.age += seconds;
  std::erase_if(salvos, [end = effect->BurstSeconds()](const Salvo& salvo) { return salvo.age >= end; });

  if (isEmitting) StepEmission(seconds);
}

void ParticleSystem::StepEmission(float seconds) {
  // Rounding must not cost the last particle of a rate that comes out even.
  constexpr double kSlack = 1e-3;
  // Without loop only the time left counts: at 0.9 of a duration of 1, a step of 0.25 adds 0.1
  // seconds' worth.
  owed += emissionRate * (loop ? seconds : std::min(seconds, duration - emissionTime));
  const int due = Saturate(owed + kSlack);
  // The fraction carries over: a rate of 10 and a step of 0.25 owe 2.5, so 2 come now and 3 next
  // time.
  owed -= due;
  Emit(due);

  emissionTime += seconds;
  if (emissionTime < duration) return;
  isEmitting = loop;
  if (!loop) return;
  // Keeps the overshoot, so that rounds do not drift: 2.3 in a duration of 2 goes on from 0.3.
  emissionTime = std::fmod(emissionTime, duration);
  Emit(count);
}

void ParticleSystem::Describe(Fields& fields) {
  fields("effect", effect).Required();
  fields("space", space);
  fields("playOnEnable", playOnEnable);
  fields("realTime", realTime);
  fields("count", count);
  fields("emissionRate", emissionRate);
  fields("duration", duration);
  fields("loop", loop);
  fields("maxParticles", maxParticles);
  fields("onStopped", onStopped);
  fields.Action("Play", &ParticleSystem::Play);
  fields.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Validate() const {
  // StepEmission takes a remainder by duration, which has no value at zero.
  if (duration <= 0) throw ContentError("duration must be above 0");
}

void ParticleSystem::FindHoldingOverlay() { holdingOverlay = Object().GetComponentInParent<Overlay>(); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// Drops everything at once instead of letting it fade, as a system outside the roster is no longer
// stepped.
void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  Roster<ParticleSystem>::Leave(*this);
}

}  // namespace engine
