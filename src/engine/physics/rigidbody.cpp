/*
 * Works out how a body should move from its own state and that of its colliders, and keeps it
 * registered with whatever moves it: the roster while flying, Dynamics while tumbling. Enabling,
 * disabling and turning kinematic each update their flag first and then call RefreshMotion, which
 * reads it. Pushes only change velocity or gather in pendingPush here; the next step applies them.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/fields.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"

namespace engine {

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic) return;
  isKinematic = kinematic;
  if (kinematic) Halt();
  RefreshMotion();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Only these two modes depend on mass: an impulse of 10 on a mass of 2 adds 5 to the velocity.
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    pendingPush += force * Time::kFixedDelta;
  } else {
    velocity += force;
  }
}

void Rigidbody::Describe(Fields& fields) {
  fields("mass", mass);
  fields("isKinematic", isKinematic);
  fields("useGravity", useGravity);
  fields("drag", drag);
  fields("angularDrag", angularDrag);
  fields("friction", friction);
  fields("bounciness", bounciness);
  fields("interpolate", interpolate);
}

void Rigidbody::Validate() const {
  // AddForce and Acceleration divide by the mass.
  if (mass <= 0) throw std::invalid_argument("mass must be above 0");
}

void Rigidbody::OnCreate() {
  for (const auto& component : Object().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) Adopt(*collider);
  }
}

void Rigidbody::OnEnable() {
  isInWorld = true;
  RefreshMotion();
}

void Rigidbody::OnDisable() {
  isInWorld = false;
  Halt();
  RefreshMotion();
}

// A collider that already has a body is passed over, so a repeated call adds no duplicate.
void Rigidbody::Adopt(Collider& collider) {
  if (collider.body) return;
  collider.body = this;
  colliders.emplace_back(collider);
}

// One enabled solid collider is enough for tumbling. A disabled solid beside an enabled trigger
// gives flying, as does having no colliders at all; if all are disabled the body stays still.
Rigidbody::Motion Rigidbody::DueMotion() const {
  if (!isInWorld || isKinematic) return Motion::None;
  Motion due = colliders.empty() ? Motion::Flying : Motion::None;
  for (const Ref<Collider>& collider : colliders) {
    if (!collider || collider->slot < 0) continue;
    if (!collider->isTrigger) return Motion::Tumbling;
    due = Motion::Flying;
  }
  return due;
}

// A body that goes on tumbling is built anew, since its colliders have changed.
void Rigidbody::RefreshMotion() {
  // Leaving goes by the old motion, so it must come before `motion` is overwritten.
  if (motion == Motion::Flying) Roster<Rigidbody>::Leave(*this);
  if (motion == Motion::Tumbling) Service<Dynamics>().Remove(*this);
  motion = DueMotion();
  if (motion == Motion::Flying) Roster<Rigidbody>::Join(*this);
  if (motion == Motion::Tumbling) Service<Dynamics>().Add(*this);
}

void Rigidbody::Halt() { velocity = angularVelocity = pendingPush = kZero; }

Vec3 Rigidbody::Acceleration() const {
  // Gravity is already an acceleration; the constant force has to be divided by the mass.
  return (useGravity ? kGravity : kZero) + (constantForce ? constantForce->force / mass : kZero);
}

void ConstantForce::Describe(Fields& fields) { fields("force", force); }

void ConstantForce::OnEnable() { GetComponent<Rigidbody>()->constantForce = this; }

void ConstantForce::OnDisable() {
  // The body may already be gone when this runs.
  if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->constantForce = nullptr;
}

}  // namespace engine
