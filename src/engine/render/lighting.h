#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Daylight {
  // The way the sun's rays travel.
  Vec3 direction{0.45f, -0.8f, 0.4f};
  // What the sun adds to the ambient light on a face turned to it. Together they should come to about white.
  Color sun{0.4f, 0.34f, 0.2f, 1};
  Color ambient{0.64f, 0.68f, 0.78f, 1};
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
