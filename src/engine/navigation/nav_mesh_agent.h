#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/roster.h"

namespace engine {

// Walks its object over the current mesh. Setting the transform teleports it; disabling it drops its destination.
class NavMeshAgent final : public Rostered<NavMeshAgent> {
 public:
  float speed = 3.5f;
  float acceleration = 40;
  // Degrees a second.
  float angularSpeed = 720;
  // It comes to rest a little nearer to its destination than this.
  float stoppingDistance = 0.1f;
  // Agents that have one ease apart until their circles no longer overlap.
  float separationRadius = 0;
  // Without this it stands wherever its transform is put.
  bool updatePosition = true;
  // Whether it turns the object the way it walks.
  bool updateRotation = true;
  // Brakes, and keeps the destination.
  bool isStopped = false;

  // Cheap enough for every frame. A point that cannot be reached stands for the nearest that can.
  void SetDestination(Vec3 point);
  // Puts it at rest on the mesh near `point`, with no destination.
  void Warp(Vec3 point);

  // Along the way; 0 without a destination.
  float RemainingDistance();
  // What it is steering for, before acceleration.
  Vec3 DesiredVelocity();
  Vec3 Velocity() const { return velocity; }

  // Moves every enabled agent by one frame.
  static void MoveAll();

  void Describe(Fields& fields) override;
  void OnDisable() override;

 private:
  friend class Navigation;

  // The mesh that it stands on, after catching up with a teleport or a new mesh; null when there is none.
  const NavMesh* Settle();
  void Plan(const NavMesh& mesh);
  void ChooseCorners(const NavMesh& mesh);
  void FindDetour(const NavMesh& mesh);
  float ArrivalSpeed() const;
  Vec3 Steering() const;
  void Move(const NavMesh& mesh, float delta);
  void Turn(float delta);
  void Forget();

  NavMesh::Place place;
  // Which mesh `place` is on, by the count of changes of mesh.
  int meshVersion = 0;
  // Where the transform was last seen or put.
  Vec3 shownAt = kZero;
  Vec3 velocity = kZero;
  // How far its neighbours want it moved.
  Vec3 crowding = kZero;

  std::optional<Vec3> destination;
  // The way ahead, the last corner first.
  std::vector<Vec3> corners;
  // Until when, and towards which point, the way is kept. A straight one follows the destination meanwhile.
  double wayEnds = 0;
  Vec3 wayGoal = kZero;
  bool isWayStraight = false;
  float remaining = 0;
  bool isPlanned = false;
};

}  // namespace engine
