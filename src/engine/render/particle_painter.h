#pragma once

namespace engine {

class QuadPainter;
class View;

// Particles that lie on the ground are hidden by what stands on them. Flying ones are painted over everything, so that
// the ground never cuts a fireball in half.
enum class ParticlePass { Ground, Flying };

void PaintParticles(QuadPainter& quads, const View& view, ParticlePass pass);

}  // namespace engine
