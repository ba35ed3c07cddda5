#pragma once

#include <vector>

#include "engine/core/keyframes.h"
#include "engine/core/random.h"
#include "engine/render/material.h"

namespace engine {

// A range to draw a number from. In content: [min, max], or one number.
struct Between {
  float min = 0;
  float max = 0;

  float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

struct Particle {
  // In its system's space.
  Vec3 position = kZero;
  Vec3 velocity = kZero;
  // The way it was launched.
  Vec3 heading = kUp;
  float startLifetime = 1;
  // At 0 or below it is no longer drawn, and the next step removes it.
  float remainingLifetime = 1;
  float size = 1;
  // Clockwise, in degrees and degrees a second.
  float rotation = 0;
  float spin = 0;
  Color color;
  // The emitter's scale at birth. It applies to size and gravity.
  float scale = 1;
};

// Where particles are born, in their system's space.
struct Emitter {
  Pose pose;
  float scale = 1;
};

// How one kind of particle is born, moves and looks. docs/drawing.md explains each field.
struct ParticleStyle {
  NAMED_MEMBER_ENUM(Shape, Sphere, Disc, Ring, Box);
  NAMED_MEMBER_ENUM(Facing, Camera, Ground, Motion);

  Shape shape = Shape::Sphere;
  Vec3 extent = kZero;
  Vec3 offset = kZero;
  Vec3 direction = kUp;
  Between spread{0, 0};
  Between speed{0, 0};
  Between lifetime{1, 1};
  float gravity = 0;
  float drag = 0;

  Asset<Picture> picture;
  BlendMode blend = BlendMode::Alpha;
  Facing facing = Facing::Camera;
  Between size{1, 1};
  float stretch = 1;
  Between rotation{0, 0};
  Between spin{0, 0};
  float flutter = 0;
  std::vector<Color> colors;
  Curve sizeOverLifetime;
  Gradient colorOverLifetime;

  Particle Spawn(const Emitter& emitter, RandomStream& random) const;
  // Exact for any length of time.
  void Advance(Particle& particle, float seconds) const;

  void Describe(Fields& fields);
};

// A puff of particles that is only drawn.
struct ParticleBurst : ParticleStyle {
  int count = 1;
  Between delay{0, 0};

  void Describe(Fields& fields);
};

// A system's own particles, and the bursts that each of them sets off where it is born.
struct ParticleEffect : ParticleStyle {
  std::vector<ParticleBurst> bursts;

  // Seconds from a particle's birth until the last of its bursts has surely faded.
  float BurstSeconds() const;

  void Describe(Fields& fields);
};

}  // namespace engine
