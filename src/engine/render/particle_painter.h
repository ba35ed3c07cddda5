#pragma once

#include <span>
#include <vector>

namespace engine {

class ParticleSystem;
class QuadPainter;
class View;

// Particles that lie on the ground are hidden by what stands on them. Flying ones are painted over everything, so that
// the ground never cuts a fireball in half.
enum class ParticlePass { Ground, Flying };

void PaintParticles(QuadPainter& quads, const View& view, ParticlePass pass);
// Only these systems, in the order given.
void PaintParticles(QuadPainter& quads, const View& view, ParticlePass pass,
                    std::span<const ParticleSystem* const> systems);
// The systems that the view sees, in the order in which they are painted.
std::vector<const ParticleSystem*> SeenParticleSystems(const View& view);

}  // namespace engine
