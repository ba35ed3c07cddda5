/*
 * Turns a source's calls into changes to the mixer's list of voices. The source keeps no playback
 * state: what it plays, and how far it has come, is found by searching that list for voices that
 * point back to it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/core/service.h"

namespace engine {
namespace {

std::vector<Voice>& Voices() { return Service<Mixer>().voices; }

bool Plays(const AudioSource* source, const Voice& voice) { return voice.source.Get() == source; }

// Marks just the voices present now; a sound started later is not paused.
void SetPaused(const AudioSource* source, bool paused) {
  for (Voice& voice : Voices()) {
    if (Plays(source, voice)) voice.isPaused = paused;
  }
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("volume", volume);
  fields("pitch", pitch);
  fields.Action("Play", &AudioSource::Play);
}

void AudioSource::Play(float from) {
  if (!clip || !IsActiveAndEnabled()) return;
  // Leaves the source with one clip voice at most, which `PlaybackTime` relies on.
  std::erase_if(Voices(), [this](const Voice& voice) { return Plays(this, voice) && !voice.isOneShot; });
  // Negative numbers and NaN become 0. In a clip of 5 seconds, 7 becomes 5, which the next advance
  // ends, or wraps to 0 when looping.
  Service<Mixer>().Start({.source = this, .clip = clip, .position = from > 0 ? std::min(from, clip->Length()) : 0});
}

void AudioSource::PlayOneShot(Asset<AudioClip> sound) {
  if (!sound || !IsActiveAndEnabled()) return;
  Service<Mixer>().Start({.source = this, .clip = std::move(sound), .isOneShot = true});
}

void AudioSource::Stop() {
  std::erase_if(Voices(), [this](const Voice& voice) { return Plays(this, voice); });
}

void AudioSource::Pause() { SetPaused(this, true); }

void AudioSource::UnPause() { SetPaused(this, false); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Voices(), [this](const Voice& voice) { return Plays(this, voice) && !voice.isPaused; });
}

float AudioSource::PlaybackTime() const {
  for (const Voice& voice : Voices()) {
    if (Plays(this, voice) && !voice.isOneShot) return static_cast<float>(voice.position);
  }
  return 0;
}

}  // namespace engine
