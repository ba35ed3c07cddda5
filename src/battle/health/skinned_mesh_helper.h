#pragma once

#include "engine/prelude.h"

namespace engine {
class Renderer;
}

// Tints a body: a flash for a hit, grey for death.
class SkinnedMeshHelper final : public engine::Component {
 public:
  void TakeDamage();
  void OnDeathHandle();

  // Takes the material's colour property `id` to `endValue`, in place of any change still running.
  void DoColor(int id, Color endValue, float duration, Action callback = {});

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { DoColor(defaultColorId, defaultColor, 0); }

 private:
  Ref<engine::Renderer> skinRenderer;
  Color damageColor{1, 0, 0};
  Color deathColor{0.5f, 0.5f, 0.5f};

  Color defaultColor;
  int defaultColorId = -1;
};
