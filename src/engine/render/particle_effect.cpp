/*
 * Works out how particles are born and how they move, and reads their styles from content. Spawn
 * draws a particle's starting state from a random stream and Advance then moves it in closed form,
 * so a caller may take many small steps or a single long one. The same stream state gives the same
 * particle, which lets bursts be replayed from a seed.
 */
#include "engine/render/particle_effect.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"

namespace engine {

template <>
struct FieldKind<Between> {
  static void Read(Between& range, const ContentNode& node, const ReadScope&) {
    Vec2 ends;
    detail::ReadPlain(ends, node);
    // Equal ends are allowed, and Pick then returns the value without drawing from the stream.
    if (ends.x > ends.y) node.Fail("expected [min, max]");
    range = {ends.x, ends.y};
  }
};

namespace {

// A point of the shape at size 1. `around` is a direction at right angles to the launch axis.
Vec3 PointIn(ParticleStyle::Shape shape, Vec3 around, RandomStream& random) {
  switch (shape) {
    case ParticleStyle::Shape::Sphere:
      return random.InsideUnitSphere();
    case ParticleStyle::Shape::Disc:
      // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
      // quarter of the disc.
      return around * std::sqrt(random.Value());
    case ParticleStyle::Shape::Ring:
      return around;
    case ParticleStyle::Shape::Box:
      // Runs from -1 to 1 on each axis, so extent is half the box's size.
      return Vec3{random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f;
  }
  return kZero;
}

}  // namespace

Particle ParticleStyle::Spawn(const Emitter& emitter, RandomStream& random) const {
  const Vec3 axis = Normalized(direction);
  // A cross product with a parallel vector is zero and has no direction, so an axis close to
  // vertical is crossed with kRight instead.
  const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  const float bearing = random.Range(0.0f, 2 * kPi);
  const Vec3 around = side * std::cos(bearing) + glm::cross(axis, side) * std::sin(bearing);
  // An even choice of the cosine covers the cone evenly.
  const float along = random.Range(std::cos(spread.min * kDegToRad), std::cos(spread.max * kDegToRad));
  // Sine from cosine: along 0.6 leaves 0.8 sideways. The max keeps rounding from putting a
  // negative number under the root.
  const Vec3 launch = axis * along + around * std::sqrt(std::max(0.0f, 1 - along * along));
  const Vec3 place = offset + extent * PointIn(shape, around, random);

  Particle particle;
  particle.position = emitter.pose.position + emitter.pose.rotation * place * emitter.scale;
  particle.heading = emitter.pose.rotation * launch;
  particle.velocity = particle.heading * speed.Pick(random) * emitter.scale;
  particle.startLifetime = particle.remainingLifetime = lifetime.Pick(random);
  particle.size = size.Pick(random);
  particle.rotation = rotation.Pick(random);
  particle.spin = spin.Pick(random);
  if (!colors.empty()) particle.color = colors[random.Range(0, static_cast<int>(colors.size()))];
  particle.scale = emitter.scale;
  return particle;
}

void ParticleStyle::Advance(Particle& particle, float seconds) const {
  constexpr float kNoticeableDrag = 0.01f;
  const Vec3 pull = kUp * (-gravity * particle.scale);
  // Below this the other branch would divide by almost nothing, so drag is ignored.
  if (drag < kNoticeableDrag) {
    // Position goes first, as it needs the velocity from before the step. From rest with a pull of
    // -10, two seconds give -20 in both position and velocity.
    particle.position += (particle.velocity + pull * (seconds / 2)) * seconds;
    particle.velocity += pull * seconds;
  } else {
    const Vec3 terminal = pull / drag;
    // The gap to terminal velocity shrinks exponentially, and expm1 stays precise for short steps.
    // Without gravity, speed 10 and drag 2 cover at most 5.
    const Vec3 lost = (particle.velocity - terminal) * -std::expm1(-drag * seconds);
    particle.position += terminal * seconds + lost / drag;
    particle.velocity -= lost;
  }
  particle.rotation += particle.spin * seconds;
  particle.remainingLifetime -= seconds;
}

void ParticleStyle::Describe(Fields& fields) {
  fields("shape", shape);
  fields("extent", extent);
  fields("offset", offset);
  fields("direction", direction);
  fields("spread", spread);
  fields("speed", speed);
  fields("lifetime", lifetime);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("picture", picture);
  fields("blend", blend);
  fields("facing", facing);
  fields("size", size);
  fields("stretch", stretch);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("flutter", flutter);
  fields("colors", colors);
  fields("sizeOverLifetime", sizeOverLifetime);
  fields("colorOverLifetime", colorOverLifetime);
}

void ParticleBurst::Describe(Fields& fields) {
  ParticleStyle::Describe(fields);
  fields("count", count);
  fields("delay", delay);
}

// Takes the latest start plus the longest life of each burst, and 0 without bursts.
float ParticleEffect::BurstSeconds() const {
  float longest = 0;
  for (const ParticleBurst& burst : bursts) longest = std::max(longest, burst.delay.max + burst.lifetime.max);
  return longest;
}

void ParticleEffect::Describe(Fields& fields) {
  ParticleStyle::Describe(fields);
  fields("bursts", bursts);
}

}  // namespace engine
