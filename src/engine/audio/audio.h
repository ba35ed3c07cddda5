#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/delegate.h"
#include "engine/core/static.h"

namespace engine {

// All sound together. Sources behave the same with a sound card, without one, and headless.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;

  // A clip or a one-shot begins.
  static inline Static<Delegate<const AudioClip&>> onPlayed;

  // Mixes every frame's sound into memory from now on, in place of the sound card.
  static void StartRecording();
  // What was mixed since the last call: left and right in turn, with full scale at 1.
  static std::vector<float> TakeRecording();

  // For the frame loop.
  static void Update(double realSeconds);
  static void SetPaused(bool paused);
};

}  // namespace engine
