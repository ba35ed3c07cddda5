/*
 * Runs one rigidbody inside Bullet. Around each fixed step, BeginStep hands over what the game has
 * changed and EndStep reads the result back; Show then writes a blend of the last two poses to the
 * transform. Copies of the values last exchanged tell the game's changes from the simulation's
 * own, so an untouched body can stay asleep. A joint belongs to the Tumbler that asks for it,
 * which holds the constraint and points to its partner.
 */
#include "engine/physics/tumbler.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Thin limbs whip about and tear their joints. They get the inertia of a mass this far from the centre at the least,
// this much drag on their turning, and a top rate of turn in radians a second.
constexpr float kLeastLimbGyration = 0.2f;
constexpr float kLeastLimbAngularDrag = 2;
constexpr float kFastestSpin = 20;
// The greatest difference in velocity that a joint holds well.
constexpr float kHardestJolt = 8;

// Triggers and disabled colliders add nothing to the solid. At least one shape must remain, since
// Solid reads the first.
std::vector<Shape> SolidShapesOf(const Rigidbody& body) {
  std::vector<Shape> shapes;
  for (const Ref<Collider>& collider : body.Colliders()) {
    if (collider && collider->IsActiveAndEnabled() && !collider->IsTrigger()) shapes.push_back(collider->WorldShape());
  }
  return shapes;
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia(0, 0, 0);
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

// Bullet counts damping as the share that is lost in a second.
float DampingOf(float drag) { return 1 - std::exp(-drag); }

// Raises each axis of the inertia to a floor and never lowers it: a mass of 2 gets at least 2 *
// 0.2 * 0.2 = 0.08. Since the damping is a maximum too, a body that several joints share can pass
// through here repeatedly without change.
void MakeLimb(btRigidBody& limb) {
  btVector3 inertia = limb.getLocalInertia();
  inertia.setMax(btVector3(1, 1, 1) * limb.getMass() * kLeastLimbGyration * kLeastLimbGyration);
  limb.setMassProps(limb.getMass(), inertia);
  // setMassProps sets only the local inertia; this carries it over to the world tensor that the
  // solver uses.
  limb.updateInertiaTensor();
  limb.setDamping(limb.getLinearDamping(), std::max(limb.getAngularDamping(), DampingOf(kLeastLimbAngularDrag)));
}

}  // namespace

Tumbler::Tumbler(Rigidbody& owner, btDynamicsWorld& world)
    : owner(owner),
      world(world),
      solid(SolidShapesOf(owner)),
      body(owner.mass, nullptr, solid.Whole(), InertiaOf(*solid.Whole(), owner.mass)),
      joint(owner.GetComponent<CharacterJoint>()) {
  // Fills `after`, from which ObjectPose is made on the next line.
  ReadTransform();
  objectInBody = solid.pose.inverseTimes(ObjectPose());
  body.setCenterOfMassTransform(solid.pose);
  // Without this flag Bullet would give the body the world's gravity on entering; BeginStep sets
  // the body's own instead.
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  body.setDamping(DampingOf(owner.drag), DampingOf(owner.angularDrag));
  body.setFriction(owner.friction);
  body.setRestitution(owner.bounciness);
  body.setSleepingThresholds(0.2f, 0.5f);
  Enter();
}

Tumbler::~Tumbler() {
  // The constraint refers to the body, so it goes first. Only the joint held here is released; one
  // that another Tumbler holds to this body must be let go beforehand.
  JoinTo(nullptr);
  world.removeRigidBody(&body);
}

// Bullet takes the layer bits when a body is added, so a change of layer means removing the body
// and entering it again.
void Tumbler::Enter() {
  layer = owner.Object().layer;
  world.addRigidBody(&body, static_cast<int>(LayerMask::Of(layer).bits),
                     static_cast<int>(LayerMask::Meeting(layer).bits));
  Wake();
}

btTransform Tumbler::ObjectPose() const { return btTransform(ToBullet(after.rotation), ToBullet(after.position)); }

void Tumbler::ReadTransform() {
  const Transform& transform = owner.GetTransform();
  // Setting both poses alike keeps Show from sliding the object between its old place and the new
  // one.
  before = after = {transform.Position(), transform.Rotation()};
  shown = {transform.localPosition, transform.localRotation};
  shownParent = transform.Parent();
  Pose inParent = after;
  if (shownParent) {
    inParent = {shownParent->InverseTransformPoint(after.position),
                glm::conjugate(shownParent->Rotation()) * after.rotation};
  }
  // Solves parent-space pose = mount * local pose. Without turns, a local position of (0, 1, 0)
  // that stands at (0, 3, 0) in the parent gives a mount at (0, 2, 0).
  mount.rotation = glm::normalize(inParent.rotation * glm::conjugate(shown.rotation));
  mount.position = inParent.position - mount.rotation * shown.position;
}

// The comparison is exact because Show stores in `shown` the very values that it writes.
// Velocities are left alone, so a teleported body keeps its speed.
void Tumbler::FollowTeleport() {
  const Transform& transform = owner.GetTransform();
  if (transform.localPosition == shown.position && transform.localRotation == shown.rotation &&
      transform.Parent() == shownParent) {
    return;
  }
  ReadTransform();
  // The object's pose is the body's times objectInBody, so the inverse leads back to the body.
  body.setCenterOfMassTransform(ObjectPose() * objectInBody.inverse());
  Wake();
}

void Tumbler::BeginStep() {
  FollowTeleport();
  if (owner.Object().layer != layer) {
    world.removeRigidBody(&body);
    Enter();
  }
  // Emptying pendingPush makes a push count for one step only.
  owner.velocity += std::exchange(owner.pendingPush, kZero);
  const Vec3 wanted = owner.Acceleration();
  // After EndStep these match unless the game has changed something. Going on regardless would
  // wake a resting body every step.
  if (owner.velocity == velocity && owner.angularVelocity == angularVelocity && wanted == acceleration) return;
  acceleration = wanted;
  body.setGravity(ToBullet(acceleration));
  body.setLinearVelocity(ToBullet(owner.velocity));
  body.setAngularVelocity(ToBullet(owner.angularVelocity));
  Wake();
}

void Tumbler::EndStep() {
  // A spin of 40 is halved to 20 and keeps its axis.
  if (const float spin = body.getAngularVelocity().length(); spin > kFastestSpin) {
    body.setAngularVelocity(body.getAngularVelocity() * (kFastestSpin / spin));
  }
  // Storing each result twice lets the next BeginStep notice a velocity set in between.
  owner.velocity = velocity = FromBullet(body.getLinearVelocity());
  owner.angularVelocity = angularVelocity = FromBullet(body.getAngularVelocity());
  const btTransform pose = body.getWorldTransform() * objectInBody;
  before = std::exchange(after, {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())});
  // Keeps the two on one side of the sphere of rotations, so that blending them takes the short way.
  if (glm::dot(before.rotation, after.rotation) < 0) before.rotation = -before.rotation;
}

void Tumbler::Show(float fraction) {
  // Must come before the writes below, which would otherwise wipe out a teleport made since the
  // last call.
  FollowTeleport();
  if (!owner.interpolate) fraction = 1;
  Pose pose{Lerp(before.position, after.position, fraction), Lerp(before.rotation, after.rotation, fraction)};
  if (shownParent) {
    pose = {shownParent->InverseTransformPoint(pose.position), glm::conjugate(shownParent->Rotation()) * pose.rotation};
  }
  const Quat toMount = glm::conjugate(mount.rotation);
  // Undoes the mount to get back to local values. Blending shortens the quaternion, hence the
  // normalizing.
  shown = {toMount * (pose.position - mount.position), glm::normalize(toMount * pose.rotation)};
  owner.GetTransform().localPosition = shown.position;
  owner.GetTransform().localRotation = shown.rotation;
}

bool Tumbler::ShareJolt() {
  if (!partner) return false;
  const btVector3 jolt = body.getLinearVelocity() - partner->body.getLinearVelocity();
  const float speed = jolt.length();
  if (speed <= kHardestJolt) return false;
  // Leaves exactly kHardestJolt of difference. At a speed of 10 and two masses of 1 the impulse is
  // 10 * (1 - 0.8) / 2 = 1, so each body changes by 1 and 8 remains. Equal and opposite impulses
  // keep the momentum.
  const btVector3 impulse = jolt * ((1 - kHardestJolt / speed) / (body.getInvMass() + partner->body.getInvMass()));
  body.applyCentralImpulse(-impulse);
  partner->body.applyCentralImpulse(impulse);
  return true;
}

Rigidbody* Tumbler::WantedPartner() const {
  return joint && joint->IsActiveAndEnabled() ? joint->connectedBody.Get() : nullptr;
}

// Any earlier constraint is dropped first, so this also serves to change partners. With a partner
// given, `joint` must exist, as it does when WantedPartner named one.
void Tumbler::JoinTo(Tumbler* other) {
  if (constraint) world.removeConstraint(constraint.get());
  constraint = nullptr;
  partner = other;
  if (!other) return;

  const Vec3 pivot = after.position + after.rotation * (joint->anchor * owner.GetTransform().WorldScale());
  Vec3 axis = Normalized(after.rotation * joint->axis);
  // A joint without an axis twists about the line from the pivot to the centre of mass, or about
  // the object's up if the two coincide.
  if (axis == kZero) axis = Normalized(FromBullet(body.getCenterOfMassPosition()) - pivot);
  if (axis == kZero) axis = after.rotation * kUp;
  // Bullet twists about the frame's x.
  const btTransform frame(shortestArcQuat({1, 0, 0}, ToBullet(axis)), ToBullet(pivot));
  // Both frames come from the same world frame, so the pose at the moment of joining is the rest
  // pose from which swing and twist are measured.
  constraint =
      std::make_unique<btConeTwistConstraint>(other->body, body, other->body.getWorldTransform().inverseTimes(frame),
                                              body.getWorldTransform().inverseTimes(frame));
  const float swing = joint->swingLimit * kDegToRad;
  constraint->setLimit(swing, swing, joint->twistLimit * kDegToRad);
  // Bullet's flag turns collisions between the joined bodies off, hence the negation.
  world.addConstraint(constraint.get(), !joint->enableCollision);
  MakeLimb(body);
  MakeLimb(other->body);
}

}  // namespace engine
