#pragma once

#include "engine/prelude.h"

namespace engine {
class MeshRenderer;
}

// Scrolls the texture of its mesh's shared material, and puts it back when disabled.
class BackgroundLoop final : public engine::Component {
 public:
  // Texture lengths a second.
  float scrollXSpeed = 0;
  float scrollYSpeed = 0.1f;

  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Ref<engine::MeshRenderer> meshRenderer;
  Vec2 organicOffset{0};
  Vec2 offset{0};
};
