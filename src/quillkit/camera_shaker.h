#pragma once

#include "engine/prelude.h"

// Jiggles its object about the local position that it was created at.
class CameraShaker final : public engine::Component {
 public:
  static inline Static<Ref<CameraShaker>> instance;

  // Both shake `instance`; the first with this component's strength.
  void Shake(float time) { Shake(time, shakeStrength); }
  static void Shake(float time, float strength);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float remainingShakeTime = 0;
  float shakeStrength = 0.25f;
  Vec3 originalPosition{0};
};
