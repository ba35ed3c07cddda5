/*
 * Answers overlap and ray queries from the present shapes of the enabled colliders, and drives the
 * simulation forward. Step and FinishFrame look up Dynamics and Overlaps and pass over one that is
 * absent, whereas Flights is asked for outright.
 */
#include "engine/physics/physics.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/flights.h"
#include "engine/physics/overlaps.h"

namespace engine {

// The queries are rare, and must not lag a step behind as the trees do; so they test each collider of their layers.

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  const Shape sphere = Shape::Sphere(center, radius);
  std::vector<Ref<Collider>> found;
  Service<Overlaps>().ForEachOn(layers, [&](Collider& collider) {
    if (Overlap(sphere, collider.WorldShape())) found.emplace_back(collider);
  });
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  constexpr float kLongestRay = 1e6f;
  // Keeps the ray finite: an infinite length times a zero component of the direction would be NaN.
  const float length = std::min(maxDistance, kLongestRay);
  const Vec3 ray = Normalized(direction) * length;
  std::optional<RaycastHit> nearest;
  Service<Overlaps>().ForEachOn(layers, [&](Collider& collider) {
    // A miss becomes 0, the same as a touch at the start, so one test drops both.
    const float fraction = FirstTouch(Shape::Sphere(origin, 0), ray, collider.WorldShape()).value_or(0);
    // With a length of 40, a fraction of 0.25 is a distance of 10. On a tie the collider found
    // first stays.
    if (fraction == 0 || (nearest && nearest->distance <= fraction * length)) return;
    nearest = RaycastHit{collider, origin + ray * fraction, fraction * length};
  });
  return nearest;
}

void Physics::Step() {
  if (Dynamics* dynamics = FindService<Dynamics>()) dynamics->Step();
  if (Overlaps* overlaps = FindService<Overlaps>()) overlaps->Step();
}

void Physics::FinishFrame(float unsteppedTime) {
  if (Dynamics* dynamics = FindService<Dynamics>()) dynamics->Show(Clamp01(unsteppedTime / Time::kFixedDelta));
  Service<Flights>().Advance(Time::Delta());
}

}  // namespace engine
