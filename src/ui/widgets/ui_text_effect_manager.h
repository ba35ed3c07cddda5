#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Text;
}

// Pooled labels that pop up on the canvas, rise and fade.
class UITextEffectManager final : public engine::Component {
 public:
  // `position` is in the world.
  void DoAnimation(std::string content, Color color, Vec3 position);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  Ref<engine::Text> text;
  float defaultFontSize = 28;
  float moveYOffset = 60;
  float timeAnimation = 0.25f;
  int initialPoolSize = 10;
};
