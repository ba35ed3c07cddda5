#pragma once

#include "quillkit/subscriptions.h"

namespace engine {
class Animator;
class Camera;
class LookAtConstraint;
class PositionConstraint;
}  // namespace engine

// Owns the game's camera and the shop's: the field of view, the swap between them, and following the squad.
class CameraController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  Ref<engine::Camera> gameCamera;
  // Its first source is what the camera follows.
  Ref<engine::PositionConstraint> positionConstraint;
  Ref<SceneObject> shopCamera;
};

// Moves the camera rig with the phases of a stage, and turns it towards a boss for a moment when one appears.
class CameraInGame final : public engine::Component {
 public:
  // Follows the object tagged `targetTag` too. Throws when there is none.
  void Config();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  void OnBossInitHandle(SceneObject& boss);
  // Looks may overlap, so each finds its own source anew. -1 when it is gone.
  int SourceIndexOf(const Ref<Transform>& boss) const;

  Ref<engine::PositionConstraint> positionConstraint;
  Ref<engine::LookAtConstraint> lookAtConstraint;
  bool lookAtBoss = false;
  Ref<engine::Animator> animator;
  std::string targetTag;

  std::string lastTrigger;
  Subscriptions subscriptions;
};
