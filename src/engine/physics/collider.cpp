/*
 * Turns a collider's fields and transform into a shape in world space, and keeps the collider
 * registered with Overlaps while it is enabled. Its body, if it has one, refreshes its motion
 * whenever the collider comes or goes. The shapes take absolute scales, so a mirrored transform
 * gives no negative sizes.
 */
#include "engine/physics/collider.h"

#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/core/service.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Overlaps copies the flag when a collider is added, so one that is in the world has to leave and
// come back. Its contacts are forgotten on the way.
void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger) return;
  const bool isInWorld = slot >= 0;
  if (isInWorld) OnDisable();
  isTrigger = trigger;
  if (isInWorld) OnEnable();
}

Rigidbody* Collider::Body() const { return body.Get(); }

void Collider::Describe(Fields& fields) {
  fields("center", center);
  fields("isTrigger", isTrigger);
}

void Collider::OnCreate() {
  if (const Ref<Rigidbody> own = GetComponent<Rigidbody>()) own->Adopt(*this);
}

void Collider::OnEnable() {
  Service<Overlaps>().Add(*this);
  if (body) body->RefreshMotion();
}

void Collider::OnDisable() {
  Service<Overlaps>().Remove(*this);
  if (body) body->RefreshMotion();
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(GetTransform().WorldScale());
  // A sphere cannot stretch, so the largest scale wins: radius 0.5 under (1, 2, 3) becomes 1.5.
  return Shape::Sphere(GetTransform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

Shape BoxCollider::WorldShape() const {
  const Transform& place = GetTransform();
  return Shape::Box(place.TransformPoint(center), glm::abs(size * place.WorldScale()) * 0.5f, place.Rotation());
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Shape CapsuleCollider::WorldShape() const {
  const Transform& place = GetTransform();
  const Vec3 scale = glm::abs(place.WorldScale());
  const int along = static_cast<int>(direction);
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 halfAxis = kZero;
  // `height` includes the round ends, so the radius comes off. Radius 0.5, height 2 and direction
  // Y under scale (1, 2, 3) give a radius of 1.5 and a half axis of 2 * 2 / 2 - 1.5 = 0.5. A
  // capsule too short for its radius becomes a sphere.
  halfAxis[along] = std::max(height * scale[along] / 2 - worldRadius, 0.0f);
  return Shape::Capsule(place.TransformPoint(center), place.Rotation() * halfAxis, worldRadius);
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
  fields("height", height);
  fields("direction", direction);
}

}  // namespace engine
