#pragma once

#include <vector>

#include "engine/physics/overlaps.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The bodies that nothing stops. Their path is known exactly, so they move by frames and not by steps.
class Flights {
 public:
  void Advance(float seconds);

 private:
  // False when a handler took over: it stopped, turned, moved or disabled the body.
  bool FlyStraight(Rigidbody& body, Vec3 move);

  // Handlers launch and recycle bodies while these fly.
  std::vector<Ref<Rigidbody>> departing;
  std::vector<Overlaps::Contact> entries;
};

}  // namespace engine
