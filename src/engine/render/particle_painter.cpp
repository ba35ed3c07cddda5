/*
 * Turns the particles of the systems in view into flat quads for one pass, ground or flying. Each
 * system gets a fresh SystemPainter, which paints the system's own particles and then its bursts
 * over them. Burst particles are not stored anywhere: each paint spawns them again from their
 * salvo's seed and moves them to their present age.
 */
#include "engine/render/particle_painter.h"

#include "engine/render/flat_quad.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_painter.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

using Facing = ParticleStyle::Facing;

// Paints the particles of one system that belong to one pass.
class SystemPainter {
 public:
  SystemPainter(QuadPainter& quads, const View& view, ParticlePass pass, const ParticleSystem& system)
      : quads(quads), view(view), pass(pass), system(system) {}

  void Paint() {
    const ParticleEffect& effect = *system.effect;
    const auto isShown = [this](const ParticleStyle& style) { return IsShown(style); };
    if (!isShown(effect) && std::ranges::none_of(effect.bursts, isShown)) return;
    // World-space particles keep the identity matrix, as their positions are already in the world.
    if (system.space == ParticleSystem::Space::Local) toWorld = system.GetTransform().LocalToWorld();
    // The length of the x axis stands for the scale in all directions.
    worldScale = Length(Vec3(toWorld[0]));

    if (isShown(effect)) {
      for (const Particle& particle : system.Particles()) PaintParticle(effect, particle);
    }
    for (std::size_t i = 0; i < effect.bursts.size(); ++i) {
      if (!isShown(effect.bursts[i])) continue;
      // Adding the index gives each burst of a salvo its own random stream, the same one at every
      // paint.
      for (const ParticleSystem::Salvo& salvo : system.Salvos()) PaintBurst(effect.bursts[i], salvo, salvo.seed + i);
    }
  }

 private:
  bool IsShown(const ParticleStyle& style) const {
    // A style without a picture is shown in neither pass.
    return style.picture && (style.facing == Facing::Ground) == (pass == ParticlePass::Ground);
  }

  // The draws from the stream must come in the same order and number at each paint, or particles
  // would jump between frames.
  void PaintBurst(const ParticleBurst& burst, const ParticleSystem::Salvo& salvo, std::uint64_t seed) {
    if (salvo.age >= burst.delay.max + burst.lifetime.max) return;
    RandomStream random(seed);
    for (int i = 0; i < burst.count; ++i) {
      Particle particle = burst.Spawn(salvo.emitter, random);
      const float age = salvo.age - burst.delay.Pick(random);
      // Skips only after Spawn and Pick have drawn, so a particle still waiting does not shift the
      // numbers of those after it.
      if (age < 0) continue;
      burst.Advance(particle, age);
      PaintParticle(burst, particle);
    }
  }

  void PaintParticle(const ParticleStyle& style, const Particle& particle) {
    if (particle.remainingLifetime <= 0) return;
    const float age = particle.startLifetime - particle.remainingLifetime;
    const float progress = age / particle.startLifetime;
    float half = particle.size * particle.scale * worldScale / 2;
    if (!style.sizeOverLifetime.keys.empty()) half *= style.sizeOverLifetime.Evaluate(progress);
    const Vec3 centre(toWorld * Vec4(particle.position, 1));
    // The radius is a generous bound on the quad's corners: with half 1 and stretch 3 they lie
    // about 3.16 from the centre, and 4 is tested.
    if (!view.Reaches(centre, half * (1 + style.stretch))) return;

    Color color = particle.color;
    if (!style.colorOverLifetime.keys.empty()) color = color * style.colorOverLifetime.Evaluate(progress);
    // Motion adds the bearing on screen to the particle's own rotation, so that its up edge leads.
    const float turn = particle.rotation * kDegToRad + (style.facing == Facing::Motion ? Bearing(particle) : 0);
    const float sine = std::sin(turn), cosine = std::cos(turn);
    const Vec3 right = style.facing == Facing::Ground ? kRight : view.right;
    const Vec3 up = style.facing == Facing::Ground ? kForward : view.up;
    // The particle's own turn sets its phase, so that a burst does not flutter in step.
    const float width = style.flutter == 0 ? half : half * std::cos(2 * kPi * style.flutter * age + turn);
    // The two axes turn clockwise together: at 90 degrees the quad's up points along right. A
    // negative width from the flutter mirrors the quad, as if its back were showing.
    quads.Add(FlatQuad(centre, (right * cosine - up * sine) * width,
                       (up * cosine + right * sine) * (half * style.stretch), color),
              style.picture.get(), style.blend);
  }

  // The way a particle moves across the screen, in radians clockwise from up.
  float Bearing(const Particle& particle) const {
    // The zero w leaves out translation, since this is a direction. A particle almost at rest has
    // no usable velocity and falls back on its launch heading.
    const Vec3 motion(toWorld * Vec4(Near(particle.velocity, kZero) ? particle.heading : particle.velocity, 0));
    return std::atan2(glm::dot(motion, view.right), glm::dot(motion, view.up));
  }

  QuadPainter& quads;
  const View& view;
  const ParticlePass pass;
  const ParticleSystem& system;
  Mat4 toWorld{1};
  float worldScale = 1;
};

}  // namespace

void PaintParticles(QuadPainter& quads, const View& view, ParticlePass pass) {
  PaintParticles(quads, view, pass, SeenParticleSystems(view));
}

void PaintParticles(QuadPainter& quads, const View& view, ParticlePass pass,
                    std::span<const ParticleSystem* const> systems) {
  for (const ParticleSystem* system : systems) SystemPainter(quads, view, pass, *system).Paint();
}

std::vector<const ParticleSystem*> SeenParticleSystems(const View& view) {
  std::vector<const ParticleSystem*> seen;
  // In order of creation: the roster's own order changes as systems stop, which would make overlaps flicker.
  for (const ParticleSystem* system : Roster<ParticleSystem>::Sorted(&ParticleSystem::InstanceId)) {
    if (view.SeesLayerOf(*system)) seen.push_back(system);
  }
  return seen;
}

}  // namespace engine
