/*
 * Keeps the enabled meshes in the order they came, the last being the one walked on, and moves the
 * agents over it. Crowding is measured for all agents before the first one moves, so each push
 * rests on the places from the start of the frame.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace engine {

void Navigation::Add(const NavMesh& mesh) {
  meshes.push_back(&mesh);
  ++meshVersion;
}

void Navigation::Remove(const NavMesh& mesh) {
  std::erase(meshes, &mesh);
  ++meshVersion;
}

void Navigation::MoveAgents(float delta) {
  // `Move` divides by `delta`, so a paused frame must end here.
  if (delta <= 0) return;
  walking.clear();
  spaced.clear();
  for (NavMeshAgent* agent : Roster<NavMeshAgent>::All()) {
    if (!agent->updatePosition || !agent->Settle()) continue;
    walking.push_back(agent);
    if (agent->separationRadius > 0) spaced.push_back(agent);
  }
  MeasureCrowding();
  for (NavMeshAgent* agent : walking) agent->Move(*Mesh(), delta);
}

// Sorted by where their circles begin along x, each agent need only look at the next few.
void Navigation::MeasureCrowding() {
  const auto leftEdge = [](const NavMeshAgent* agent) { return agent->place.position.x - agent->separationRadius; };
  // The roster slot settles ties, which keeps the order definite for agents with equal edges.
  std::ranges::sort(spaced, {},
                    [&](const NavMeshAgent* agent) { return std::pair(leftEdge(agent), agent->RosterSlot()); });
  for (auto first = spaced.begin(); first != spaced.end(); ++first) {
    NavMeshAgent& a = **first;
    const float rightEdge = a.place.position.x + a.separationRadius;
    // The first circle that begins beyond this right edge ends the search, as all later ones begin
    // no further left.
    for (auto second = first + 1; second != spaced.end() && leftEdge(*second) < rightEdge; ++second) {
      NavMeshAgent& b = **second;
      const Vec3 offset = b.place.position - a.place.position;
      const float overlap = a.separationRadius + b.separationRadius - Length(offset);
      if (overlap <= 0) continue;
      Vec3 apart = Normalized(offset);
      // Those on one spot leave it each its own way.
      constexpr float kGoldenAngle = 137.5f;
      if (apart == kZero) apart = AngleAxis(kGoldenAngle * static_cast<float>(b.RosterSlot()), kUp) * kForward;
      // Each takes half: two radii of 0.5 at a distance of 0.8 overlap by 0.2, so each is asked to
      // move 0.1.
      a.crowding -= apart * (overlap / 2);
      b.crowding += apart * (overlap / 2);
    }
  }
}

}  // namespace engine
