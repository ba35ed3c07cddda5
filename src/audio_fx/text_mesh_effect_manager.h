#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class TextMesh;
}

class TextMeshExtend {
 public:
  // Writes `text` and moves the label to the world height `yOffset`.
  static void DoMoveY(engine::TextMesh& textMesh, std::string text, float yOffset, float timeAnimation,
                      Action actionOnDone = {});
};

// Pooled labels that rise in the world.
class TextMeshEffectManager final : public engine::Component {
 public:
  void DoAnimation(std::string text, Color color, Vec3 startPos);
  void DoAnimation(std::string text, Color color, Vec3 startPos, float rise, float duration);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  Ref<engine::TextMesh> textMesh;
  float moveYOffset = 1;
  float timeAnimation = 0.25f;
  int initialPoolSize = 10;
};
