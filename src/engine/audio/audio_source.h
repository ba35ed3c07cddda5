#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace engine {

// Plays its clip, and one-shots on top of it. Sound runs on real time, whatever the time scale, and is equally loud
// wherever the object stands. Disabling or destroying the source silences it.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { Stop(); }

  // Starts `clip` anew, at its beginning or `from` seconds in. Does nothing without a clip or while disabled.
  void Play() { Play(0); }
  void Play(float from);
  // Plays `sound` once at this source's volume and pitch, and leaves `clip` alone.
  void PlayOneShot(Asset<AudioClip> sound);
  // These three act on the one-shots too.
  void Stop();
  void Pause();
  void UnPause();

  // Whether the clip or a one-shot sounds. False while paused.
  bool IsPlaying() const;
  // The position in `clip`, in seconds; 0 once it has stopped.
  float PlaybackTime() const;

  Asset<AudioClip> clip;
  bool loop = false;
  // From 0 to 1.
  float volume = 1;
  // The speed of playback, from 0 to 3.
  float pitch = 1;
};

}  // namespace engine
