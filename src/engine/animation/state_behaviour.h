#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Animator;

struct AnimatorStateInfo {
  std::string_view name;
  std::string_view tag;
  // The seconds that one run takes at the state's present speed.
  float length = 0;
  // Runs since the state was entered; it goes on past 1.
  float normalizedTime = 0;

  bool IsName(std::string_view wanted) const { return name == wanted; }
  bool IsTag(std::string_view wanted) const { return tag == wanted; }
};

// Game code that a graph attaches to a state. It is registered and described like any component, but belongs to no
// object: it hears only the three calls below, whatever the weight of its layer. Every animator has its own instances.
class StateBehaviour : public Component {
 public:
  // When the fade into the state begins, after the state before it has heard `OnStateExit`.
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  // In every later frame, the one in which the state is left included.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  // When the fade out of the state begins. Disabling the animator reports no exit.
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

}  // namespace engine
