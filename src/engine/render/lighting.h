#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Daylight {
  // The way the sun's rays travel.
  Vec3 direction{0.45f, -0.8f, 0.4f};
  // The light on a face turned to the sun, and on one turned away.
  Color sun{1, 0.98f, 0.92f, 1};
  Color ambient{0.62f, 0.68f, 0.81f, 1};
  Color background{0.45f, 0.75f, 0.95f, 1};
};

// The light of a stage. Of several, the one enabled last holds.
class Lighting final : public Component, public Daylight {
 public:
  // The defaults while none is enabled.
  static Daylight Current();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
