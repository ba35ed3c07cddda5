/*
 * Steps the tumbling bodies through Bullet against the solid colliders that have no body. A step
 * first builds missing tumblers and readies them, then settles joints, spreads jolts and mirrors
 * the scenery, and only then simulates and lets the tumblers finish. A body's `slot` is its index
 * in `members`, which Remove has to keep true.
 */
#include "engine/physics/dynamics.h"

#include <map>

#include "engine/core/prefetch.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/tumbler.h"

namespace engine {
namespace {

// A solid collider that has no body.
struct Scenery {
  Scenery(const Shape& shape, Layer layer, btCollisionWorld& world)
      : shape(shape), layer(layer), world(world), solid({shape}) {
    object.setCollisionShape(solid.Whole());
    object.setWorldTransform(solid.pose);
    // Bullet skips a pair in which neither side is active, so a body asleep on this piece costs no
    // contact tests.
    object.setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two sides' values, so the moving body's hold.
    object.setFriction(1);
    object.setRestitution(1);
    world.addCollisionObject(&object, static_cast<int>(LayerMask::Of(layer).bits),
                             static_cast<int>(LayerMask::Meeting(layer).bits));
  }
  // Bullet keeps the address of `object`, so a piece must stay where it was built.
  Scenery(const Scenery&) = delete;
  ~Scenery() { world.removeCollisionObject(&object); }

  Shape shape;
  Layer layer;
  btCollisionWorld& world;
  Solid solid;
  btCollisionObject object;
  bool isWanted = true;
};

}  // namespace

// The order matters: `world` holds pointers to the four members above it, and `scenery` comes last
// so that its pieces are destroyed while the world they leave still exists.
struct Dynamics::BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::map<Ref<Collider>, std::unique_ptr<Scenery>> scenery;
};

Dynamics::Dynamics() : bullet(std::make_unique<BulletWorld>()) {
  // Only active objects get new bounds in a step. Scenery can do without, as a piece whose shape
  // changes is replaced and not shifted.
  bullet->world.setForceUpdateAllAabbs(false);
  // Slower landings do not bounce, or a coin would shiver for ever.
  bullet->world.getSolverInfo().m_restitutionVelocityThreshold = 1;
}

Dynamics::~Dynamics() {
  while (!members.empty()) Remove(*members.back().body);
}

void Dynamics::Add(Rigidbody& body) {
  body.slot = static_cast<int>(members.size());
  members.push_back({&body, nullptr});
}

// Joints to the leaving tumbler are undone first, as it is destroyed here. The last member then
// fills the gap: removing slot 1 of 4 moves the member in slot 3 to slot 1.
void Dynamics::Remove(Rigidbody& body) {
  if (const Tumbler* leaving = members[body.slot].tumbler.get()) {
    for (const Member& member : members) {
      if (member.tumbler && member.tumbler->Partner() == leaving) member.tumbler->JoinTo(nullptr);
    }
  }
  members.back().body->slot = body.slot;
  std::swap(members[body.slot], members.back());
  members.pop_back();
}

void Dynamics::Step() {
  if (members.empty()) return;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (const std::size_t ahead = i + kFetchAhead; ahead < members.size()) {
      Prefetch(members[ahead].body);
      Prefetch(members[ahead].tumbler.get());
    }
    if (const std::size_t soon = i + kFetchAhead / 2; soon < members.size()) Prefetch(&members[soon].body->Object());
    Member& member = members[i];
    if (!member.tumbler) member.tumbler = std::make_unique<Tumbler>(*member.body, bullet->world);
    member.tumbler->BeginStep();
  }
  // A joint needs both tumblers, so this waits until the loop has built them.
  RefreshJoints();
  ShareJolts();
  RefreshScenery();
  // With 0 substeps Bullet takes exactly one step of the given length instead of dividing the time
  // itself.
  bullet->world.stepSimulation(Time::kFixedDelta, 0);
  for (const Member& member : members) member.tumbler->EndStep();
}

void Dynamics::Show(float fraction) {
  for (const Member& member : members) {
    if (member.tumbler) member.tumbler->Show(fraction);
  }
}

void Dynamics::RefreshJoints() {
  for (const Member& member : members) {
    const Rigidbody* wanted = member.tumbler->WantedPartner();
    const bool canJoin = wanted && wanted != member.body && wanted->motion == Rigidbody::Motion::Tumbling;
    Tumbler* partner = canJoin ? members[wanted->slot].tumbler.get() : nullptr;
    if (partner != member.tumbler->Partner()) member.tumbler->JoinTo(partner);
  }
}

// Each pass carries a blow at least one joint further.
void Dynamics::ShareJolts() {
  constexpr int kMostPasses = 6;
  bool isSpreading = true;
  for (int pass = 0; pass < kMostPasses && isSpreading; ++pass) {
    isSpreading = false;
    // `|=` does not stop at the first true, so each tumbler gets its turn in a pass.
    for (const Member& member : members) isSpreading |= member.tumbler->ShareJolt();
  }
}

// Marks and sweeps: the pieces start unwanted, those whose collider still counts are wanted again,
// and the rest go.
void Dynamics::RefreshScenery() {
  LayerMask met;
  for (const Member& member : members) met.bits |= LayerMask::Meeting(member.body->Object().layer).bits;

  bool hasChanged = false;
  for (auto& [collider, piece] : bullet->scenery) piece->isWanted = false;
  Service<Overlaps>().ForEachOn(met, [&](Collider& collider) {
    if (collider.IsTrigger() || collider.Body()) return;
    const Shape shape = collider.WorldShape();
    std::unique_ptr<Scenery>& piece = bullet->scenery[collider];
    if (!piece || piece->shape != shape || piece->layer != collider.Object().layer) {
      piece = std::make_unique<Scenery>(shape, collider.Object().layer, bullet->world);
      hasChanged = true;
    }
    piece->isWanted = true;
  });
  hasChanged |= std::erase_if(bullet->scenery, [](const auto& entry) { return !entry.second->isWanted; }) > 0;
  if (!hasChanged) return;
  // Sleeping bodies would not notice that the floor under them has moved or gone.
  for (const Member& member : members) member.tumbler->Wake();
}

}  // namespace engine
