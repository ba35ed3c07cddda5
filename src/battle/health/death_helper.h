#pragma once

#include "engine/prelude.h"

// Switches objects on or off when its unit dies, and back when it is spawned again.
class DeathHelper final : public engine::Component {
 public:
  void OnDeathHandle() { SetAll(active); }

  void Describe(engine::Fields& fields) override;
  void OnEnable() override { SetAll(!active); }

 private:
  void SetAll(bool isActive);

  // What the objects are after the death.
  bool active = false;
  std::vector<Ref<SceneObject>> gameObjects;
};
