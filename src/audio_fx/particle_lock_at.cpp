/*
 * Steers the particles of one system towards a target near the end of their lives and reports each
 * one that ends. Init has to run first, since it finds the system and records the start lifetime
 * that homing is measured against. Emit aims and starts the system; OnLateUpdate then walks the
 * live particles, lets Home pull them, and raises OnEmitDone after the walk.
 */
#include "audio_fx/particle_lock_at.h"

#include "engine/content/fields.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace {

// A particle with no more life than this has arrived.
constexpr float kLastMoment = 0.1f;

}  // namespace

void ParticleLockAt::Describe(Fields& fields) {
  fields("target", target);
  fields("particle", particle);
  fields("drift", drift);
  fields("deltaAngle", deltaAngle);
  fields("isRotation", isRotation);
  fields("lockAtTime", lockAtTime);
  fields("distanceToKill", distanceToKill);
  fields("posZ", posZ);
}

void ParticleLockAt::Init() {
  if (!particle) particle = GetComponent<ParticleSystem>();
  SetStartLifetime(particle->StartLifetime());
}

// Keeps the system's lifetime and the copy used for homing equal; changing only one would shift
// the moment at which homing begins.
void ParticleLockAt::SetStartLifetime(float seconds) {
  startLifetime = seconds;
  particle->SetStartLifetime(seconds);
}

void ParticleLockAt::SetTargetTransform(Ref<Transform> value) {
  // A null target keeps the previous one, so Emit can be repeated without naming it again.
  if (value) target = value;
}

void ParticleLockAt::SetTransfromParticle(Ref<Transform> from) {
  // Takes x and y from the given transform but keeps the present depth.
  if (from) SetFromPosition({Vec2(from->Position()), FromPosition().z});
}

void ParticleLockAt::Emit(int count, Ref<Transform> from, Ref<Transform> to) {
  if (to) GetTransform().LookAt(to->Position());
  SetTransfromParticle(from);
  SetTargetTransform(to);
  particle->emissionRate = static_cast<float>(count);
  // The sum stops at the largest int instead of overflowing when emissions pile up.
  NumParticlesAlive = SaturatingAdd(NumParticlesAlive, count);
  particle->Play();
}

void ParticleLockAt::Emit(int count, Vec3 fromPos) {
  SetFromPosition(fromPos);
  Emit(count);
}

void ParticleLockAt::OnLateUpdate() {
  if (particle->IsStopped()) {
    NumParticlesAlive = 0;
    return;
  }
  if (!target) return;

  const Vec3 goal = target->Position();
  GetTransform().localPosition.z = goal.z;
  // Counted before the walk, so each call of the frame gets the same number: with 3 alive and 2
  // ending, OnEmitDone(3) is raised twice.
  const auto alive = static_cast<int>(particle->Particles().size());
  int ended = 0;
  for (Particle& flier : particle->Particles()) {
    // lockAtTime acts as a fraction of the start lifetime here: 0.5 of 1 second starts homing with
    // less than 0.5 seconds left. Home comes before the next check because it may end the particle
    // itself.
    if (flier.remainingLifetime < lockAtTime * startLifetime) Home(flier, goal);
    if (flier.remainingLifetime > kLastMoment) continue;
    flier.remainingLifetime = 0;
    ++ended;
  }
  // Only now, since a subscriber may emit, which moves the particles in memory.
  while (ended-- > 0) OnEmitDone(alive);
}

void ParticleLockAt::Home(Particle& flier, Vec3 goal) const {
  // Grows as life runs out: with lockAtTime 0.5 and 0.25 seconds left it is 0.5. It is negative
  // while more than lockAtTime is left, which Clamp01 turns into no pull.
  const float pull = (lockAtTime - flier.remainingLifetime) / lockAtTime;
  flier.position = Lerp(flier.position, Vec3(goal.x, goal.y, posZ), Clamp01(pull));
  if (isRotation) {
    const Vec3 way = goal - FromPosition() - flier.position;
    // The y part is negated, so angles count clockwise: a goal straight above gives -90 degrees
    // and one to the right 0, before deltaAngle is added.
    const float heading = deltaAngle + std::atan2(-way.y, way.x) * kRadToDeg;
    // Turns only part of the way each frame: pull 0.5, a frame of 0.02 seconds and drift 10 give a
    // tenth.
    flier.rotation = Lerp(flier.rotation, heading, Clamp01(pull * Time::Delta() * drift));
  }
  // Zero life makes the caller's next check count the particle as arrived in the same frame.
  if (Distance(flier.position, goal) < distanceToKill) flier.remainingLifetime = 0;
}
