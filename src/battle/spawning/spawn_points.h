#pragma once

#include "engine/prelude.h"

// Makes plain copies of a template at a list of points, on request.
class SpawnPoints final : public engine::Component {
 public:
  void Init() { StartRoutine(DOInit(0.1f)); }
  engine::Routine DOInit(float delay);
  // The same without waiting.
  void InitTest();
  void Clear();
  void AddBot(const Transform& pos);

  void Describe(engine::Fields& fields) override;

 private:
  Ref<SceneObject> prefabBot;
  std::vector<Ref<Transform>> botPos;
  std::vector<Ref<SceneObject>> bots;
};
