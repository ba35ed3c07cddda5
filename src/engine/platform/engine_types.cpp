#include "engine/platform/application.h"

// animation

// audio

// navigation

// physics

// render

// ui

namespace engine {

void AddEngineTypes([[maybe_unused]] ComponentTypes& types) {
  // animation

  // audio

  // navigation

  // physics

  // render

  // ui
}

}  // namespace engine
