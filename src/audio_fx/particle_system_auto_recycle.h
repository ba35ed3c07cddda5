#pragma once

#include "engine/prelude.h"

// Returns its object to the pool when the object's particle system has stopped.
class ParticleSystemAutoRecycle final : public engine::Component {
 public:
  void OnCreate() override;
};
