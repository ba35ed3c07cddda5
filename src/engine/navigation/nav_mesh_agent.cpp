/*
 * Steers agents over the current mesh. For each move an agent is settled on the mesh, a way to its
 * destination is planned, and its velocity is drawn towards the next corner and spent by sliding
 * along the mesh. `Plan` measures from `place`, so `Settle` must come before it, and `Steering`
 * reads what `Plan` left in `corners` and `remaining`. A plan holds until the agent or its
 * destination moves, while the way beneath it may be kept over several plans.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/fields.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"

namespace engine {
namespace {

constexpr float kAnyDistance = 1000;
// A way, straight or round obstacles, is kept this long, unless the destination strays this far.
constexpr float kWaySeconds = 0.1f;
constexpr float kWayStray = 1;
// A corner this near counts as turned.
constexpr float kCornerReach = 0.05f;
// The share of the stopping distance at which an agent rests, so that it ends clearly inside it.
constexpr float kRestingShare = 0.9f;
constexpr float kArrivalSlack = 1e-3f;
// The share of an overlap that is undone in a second, and the fastest that this may push.
constexpr float kSeparationRate = 30;
constexpr float kFastestSeparation = 8;

Vec3 AtMost(Vec3 v, float length) {
  const float own = Length(v);
  return own > length ? v * (length / own) : v;
}

}  // namespace

void NavMeshAgent::SetDestination(Vec3 point) {
  point = Flat(point);
  // A repeated point keeps the plan, and one that is infinite or not a number is ignored, so the
  // former destination stands.
  if (destination == point || !std::isfinite(Length(point))) return;
  destination = point;
  isPlanned = false;
}

void NavMeshAgent::Warp(Vec3 point) {
  Forget();
  const NavMesh* mesh = NavMesh::Current();
  // `place` stays stale here. `Forget` has zeroed the mesh version, which makes the next `Settle`
  // look it up again.
  const std::optional<NavMesh::Place> found = mesh ? mesh->Locate(point, kAnyDistance) : std::nullopt;
  GetTransform().SetPosition(found ? found->position : point);
}

float NavMeshAgent::RemainingDistance() {
  const NavMesh* mesh = Settle();
  if (!mesh) return 0;
  Plan(*mesh);
  return remaining;
}

// `RemainingDistance` has to run first, since it settles and plans, and `Steering` would otherwise
// read old corners.
Vec3 NavMeshAgent::DesiredVelocity() { return RemainingDistance() > 0 ? Steering() : kZero; }

void NavMeshAgent::MoveAll() {
  if (Navigation* navigation = FindService<Navigation>()) navigation->MoveAgents(Time::Delta());
}

void NavMeshAgent::Describe(Fields& fields) {
  fields("speed", speed);
  fields("acceleration", acceleration);
  fields("angularSpeed", angularSpeed);
  fields("stoppingDistance", stoppingDistance);
  fields("separationRadius", separationRadius);
  fields("updatePosition", updatePosition);
  fields("updateRotation", updateRotation);
}

void NavMeshAgent::OnDisable() {
  Rostered::OnDisable();
  Forget();
  isStopped = false;
}

void NavMeshAgent::Forget() {
  destination.reset();
  velocity = kZero;
  meshVersion = 0;
}

const NavMesh* NavMeshAgent::Settle() {
  const Navigation& navigation = Service<Navigation>();
  const NavMesh* mesh = navigation.Mesh();
  if (!mesh) return nullptr;
  const Vec3 position = GetTransform().Position();
  if (meshVersion != navigation.MeshVersion() || Distance(position, shownAt) > kArrivalSlack) {
    meshVersion = navigation.MeshVersion();
    shownAt = position;
    // Polygon 0 stands for being off the mesh. The search is not repeated until the mesh changes
    // or the transform moves.
    place = mesh->Locate(position, kAnyDistance).value_or(NavMesh::Place{});
    wayEnds = 0;
    isPlanned = false;
  }
  return place.polygon ? mesh : nullptr;
}

void NavMeshAgent::Plan(const NavMesh& mesh) {
  if (std::exchange(isPlanned, true)) return;
  ChooseCorners(mesh);
  // From a place at [0, 0] with the corners [4, 3] and [4, 0], the last first, this gives 4 + 3 =
  // 7.
  remaining = corners.empty() ? 0 : Distance(place.position, corners.back());
  for (std::size_t i = 1; i < corners.size(); ++i) remaining += Distance(corners[i - 1], corners[i]);
}

void NavMeshAgent::ChooseCorners(const NavMesh& mesh) {
  if (!destination) return corners.clear();
  if (Time::Now() >= wayEnds || Distance(*destination, wayGoal) > kWayStray) {
    wayEnds = Time::Now() + kWaySeconds;
    wayGoal = *destination;
    isWayStraight = mesh.IsClear(place, wayGoal);
    if (!isWayStraight) FindDetour(mesh);
  }
  if (isWayStraight) return corners.assign(1, *destination);
  // A corner is also behind it once the next is in sight.
  while (corners.size() > 1 &&
         (Distance(place.position, corners.back()) < kCornerReach || mesh.IsClear(place, corners.end()[-2]))) {
    // One corner is left in any case, so the goal itself is not dropped.
    corners.pop_back();
  }
}

void NavMeshAgent::FindDetour(const NavMesh& mesh) {
  const std::optional<NavMesh::Place> goal = mesh.Locate(wayGoal, kAnyDistance);
  if (!goal) return corners.clear();
  // The way does not count as straight even so: it must lead to this point on the mesh, not to the
  // destination beside it.
  if (mesh.IsClear(place, goal->position)) return corners.assign(1, goal->position);
  mesh.FindWay(place, *goal, corners);
}

// The fastest from which it can still brake in time.
float NavMeshAgent::ArrivalSpeed() const {
  const float room = remaining - stoppingDistance * kRestingShare;
  // Braking from v takes v * v / (2 * acceleration). With 0.29 remaining, a stopping distance of
  // 0.1 and an acceleration of 40, the room is 0.2 and the speed 4.
  return room > kArrivalSlack ? std::sqrt(2 * acceleration * room) : 0;
}

Vec3 NavMeshAgent::Steering() const {
  if (isStopped || corners.empty()) return kZero;
  return Normalized(corners.back() - place.position) * std::min(speed, ArrivalSpeed());
}

void NavMeshAgent::Move(const NavMesh& mesh, float delta) {
  if (!isStopped || velocity != kZero) {
    Plan(mesh);
    const float room = std::max(remaining - stoppingDistance * kRestingShare, 0.0f);
    // The limit of `room / delta` keeps a long frame from overshooting: 0.2 of room allows a speed
    // of 4 by braking alone, but only 2 in a frame of 0.1 seconds.
    velocity = AtMost(MoveTowards(velocity, Steering(), acceleration * delta), std::min(ArrivalSpeed(), room / delta));
    if (updateRotation) Turn(delta);
  }
  const Vec3 push = std::exchange(crowding, kZero) * std::min(kSeparationRate * delta, 0.5f);
  const Vec3 move = velocity * delta + AtMost(push, kFastestSeparation * delta);
  if (move != kZero) {
    place = mesh.Slide(place, place.position + move);
    isPlanned = false;
  }
  if (place.position == shownAt) return;
  // Remembered so that the next `Settle` does not take this step for a teleport.
  shownAt = place.position;
  GetTransform().SetPosition(shownAt);
}

void NavMeshAgent::Turn(float delta) {
  if (Normalized(velocity) == kZero) return;
  const Vec3 facing = GetTransform().Forward();
  const float heading = std::atan2(facing.x, facing.z) * kRadToDeg;
  // The remainder lies from -180 to 180, so the turn takes the shorter side: from 170 to -170 it
  // is 20, not -340.
  const float wanted = std::remainder(std::atan2(velocity.x, velocity.z) * kRadToDeg - heading, 360.0f);
  const float turn = Sign(wanted) * std::min(std::abs(wanted), angularSpeed * delta);
  GetTransform().SetRotation(AngleAxis(heading + turn, kUp));
}

}  // namespace engine
