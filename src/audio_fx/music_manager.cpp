/*
 * Drives a single audio source through static calls that reach it by way of the instance. A new
 * track goes from Init through Begin to Play, after Stop has faded out and unloaded another one.
 * Play starts the source in silence, swells the volume if music is on, and leaves a routine to
 * report whether playback got under way. Returning to the idle state feeds the next background
 * clip into that path. The switch changes only the volume, so a track keeps running while music is
 * off.
 */
#include "audio_fx/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "quillkit/game_state_manager.h"
#include "ui/widgets/ui_toggle.h"

using namespace engine;

namespace {

// Shared by the volume and pitch tweens and by a delayed start, so that Play can cancel them all
// with one Kill.
constexpr const char* kTweenId = "AudioSourceReal";
constexpr float kChangeOverFade = 0.25f;
constexpr float kSwitchOnFade = 0.125f;
constexpr float kSwitchOffFade = 0.5f;
// Game time for a track to start, and as much again for it to get under way.
constexpr double kStartLimit = 5;

// Animates whichever float member the pointer names, here volume or pitch. The lambdas copy the
// source reference and the pointer because the tween runs on after this call has returned.
Tween Glide(Ref<AudioSource> source, float AudioSource::*property, float end, float duration) {
  const auto get = [=] { return (*source).*property; };
  const auto set = [=](float value) { (*source).*property = value; };
  return Tween::To(source, get, set, end, duration).SetId(kTweenId);
}

Tween FadeTo(Ref<AudioSource> source, float volume, float duration) {
  return Glide(source, &AudioSource::volume, volume, duration);
}

// With music off the source still plays, at volume 0, so switching on later needs only a fade in
// and no restart.
void SwellIfOn(Ref<AudioSource> source, float fadeTime) {
  if (MusicManager::IsOn()) {
    FadeTo(source, MusicManager::MaxVolume(), fadeTime);
  } else {
    source->volume = 0;
  }
}

}  // namespace

void MusicManager::Describe(Fields& fields) {
  fields("audioSourceReal", audioSourceReal);
  fields("defaultClip", defaultClip);
  fields("backgroundClips", backgroundClips);
  fields("musicToggle", musicToggle);
  fields("maxVolume", maxVolume);
}

void MusicManager::OnCreate() {
  instance = this;
  if (!audioSourceReal) audioSourceReal = Object().GetOrAddComponent<AudioSource>();
  // Leaving before the subscription also protects PlayNextTrack, which takes a remainder by the
  // number of clips and must not run with none.
  if (backgroundClips.empty()) return;
  GameStateManager::OnStateChanged.Add(this, [this](GameState current, GameState, const StateData&) {
    if (current == GameState::Idle) PlayNextTrack();
  });
}

void MusicManager::OnStart() {
  if (musicToggle) musicToggle->OnChangedAction({this, &MusicManager::OnSwitched});
}

// The index is wrapped before use and advanced after it: with three clips it goes 0, 1, 2, and
// then 3 wraps to 0. With a single clip, Init finds the same name and lets a playing track run on.
void MusicManager::PlayNextTrack() {
  backgroundIndex %= backgroundClips.size();
  Init({}, backgroundClips[backgroundIndex++], true);
}

void MusicManager::OnSwitched(bool isOn) {
  if (isOn) {
    FadeIn({}, maxVolume, kSwitchOnFade);
  } else {
    FadeOut({}, kSwitchOffFade);
  }
}

Ref<AudioSource> MusicManager::AudioSourceReal() { return instance ? instance->audioSourceReal : nullptr; }

bool MusicManager::IsOn() { return !instance || !instance->musicToggle || instance->musicToggle->IsOn(); }

bool MusicManager::IsPlaying() { return AudioSourceReal() && AudioSourceReal()->IsPlaying(); }

// Records the current clip and tells subscribers, but does not touch the source; Begin does that.
// A null clip clears the record without an event.
void MusicManager::SetAudioClip(Clip clip) {
  if (audioClip && clip && audioClip->name == clip->name) return;
  audioClip = clip;
  if (clip) OnClipChanged(clip->name);
}

// Reports false at once without an instance or a clip. Otherwise the track begins directly, or
// after the current one has been stopped.
void MusicManager::Init(Report actionOnDone, Clip clip, bool autoPlay) {
  if (!instance || !clip) return CallIfSet(actionOnDone, false);
  if (!audioClip) return Begin(actionOnDone, clip, autoPlay);
  // Keeps the clip already held. If it is playing, Begin gets false for autoPlay, so the track is
  // not restarted and success is reported at once.
  if (audioClip->name == clip->name) return Begin(actionOnDone, audioClip, autoPlay && !IsPlaying());

  // Runs once Stop is done, as the old clip's data must not be unloaded while the source still
  // plays it. Unloading also has to come before Begin, which overwrites audioClip with the new
  // clip.
  const auto changeOver = [=] {
    Content::ReleaseUnusedAssets();
    if (audioClip) audioClip->UnloadAudioData();
    Begin(actionOnDone, clip, autoPlay);
  };
  Stop(changeOver, false, kChangeOverFade);
}

// Without autoPlay the clip is only made current, and that already counts as success.
void MusicManager::Begin(Report actionOnDone, Clip clip, bool autoPlay) {
  SetAudioClip(clip);
  AudioSourceReal()->clip = clip;
  if (autoPlay) {
    Play(std::move(actionOnDone));
  } else {
    CallIfSet(actionOnDone, true);
  }
}

void MusicManager::Play(Report actionOnDone, float time, bool loop, float fadeTime, float audioSourceRealDelay) {
  const Ref<AudioSource> source = AudioSourceReal();
  if (!source) return;
  // Drops an earlier delayed start and running fades, which would otherwise go on changing the
  // volume of the new start.
  Tween::Kill(kTweenId);
  if (audioSourceRealDelay > 0) {
    // The second call leaves out the delay, which is then 0, so it goes on to start the track.
    Tween::DelayedCall(audioSourceRealDelay, [=] { Play(actionOnDone, time, loop, fadeTime); })
        .InRealTime()
        .SetId(kTweenId);
    return;
  }
  source->loop = loop;
  source->volume = 0;
  // SetPitch, or a slowing Stop that was cut short, may have left another pitch behind.
  source->pitch = 1;
  source->Play(time);
  SwellIfOn(source, fadeTime);
  // Only the latest start is watched; the callback of a start still being checked is dropped with
  // its routine.
  instance->startCheck.Stop();
  instance->startCheck = instance->StartRoutine(WaitAudioPlay(std::move(actionOnDone), time));
}

// Waits in two stages, each with its own limit: first until the source says it is playing, then
// until its position has passed time + latency. With time 10 and latency 0.2, success needs a
// position beyond 10.2. With both at 0 the position must still have moved off 0.
Routine MusicManager::WaitAudioPlay(Report actionOnDone, float time) {
  const auto fail = [&](const char* reason) {
    Log::Error(reason);
    CallIfSet(actionOnDone, false);
  };
  for (const double start = Time::Now(); !IsPlaying();) {
    if (Time::Now() - start > kStartLimit) co_return fail("Play Music failed!");
    co_await NextFrame();
  }
  for (const double start = Time::Now(); AudioSourceReal()->PlaybackTime() <= time + latency;) {
    if (Time::Now() - start > kStartLimit) co_return fail("Play Music -> wait latency failed!");
    co_await NextFrame();
  }
  CallIfSet(actionOnDone, true);
}

void MusicManager::Stop(Action actionOnDone, bool pitch, float fadeTime) {
  const Ref<AudioSource> source = AudioSourceReal();
  if (!source) return;
  // There is nothing to fade, so the source stops and the callback runs before Stop returns.
  // Callers must therefore expect it either at once or after the fade.
  if (fadeTime == 0 || source->volume == 0) {
    source->Stop();
    return CallIfSet(actionOnDone);
  }
  if (!source->IsPlaying()) return CallIfSet(actionOnDone);

  // Pitch and volume are put back once the fade is over, so that the silence is not carried into
  // later use of the source.
  const Tween fade = FadeTo(source, 0, fadeTime).OnComplete([=] {
    source->pitch = 1;
    source->volume = MaxVolume();
    source->Stop();
    CallIfSet(actionOnDone);
  });
  // Pitch copies the volume on each update: at volume 0.3 the track runs at pitch 0.3.
  if (pitch) fade.OnUpdate([source] { source->pitch = source->volume; });
}

void MusicManager::Pause() {
  if (const Ref<AudioSource> source = AudioSourceReal()) source->Pause();
}

void MusicManager::UnPause(float fadeTime) {
  const Ref<AudioSource> source = AudioSourceReal();
  if (!source) return;
  // A swell has to begin from silence. With a fadeTime of 0 the volume is left as it was.
  if (fadeTime > 0) source->volume = 0;
  SwellIfOn(source, fadeTime);
  source->UnPause();
}

void MusicManager::FadeIn(Action actionOnDone, float volume, float fadeTime) {
  const Ref<AudioSource> source = AudioSourceReal();
  if (!source) return;
  // Ends a fade out that is still running, so that the two do not pull the volume in opposite
  // directions.
  Tween::Kill(source);
  if (IsOn()) FadeTo(source, volume, fadeTime).OnComplete(std::move(actionOnDone));
}

void MusicManager::FadeOut(Action actionOnDone, float fadeTime) {
  const Ref<AudioSource> source = AudioSourceReal();
  if (!source) return;
  Tween::Kill(source);
  FadeTo(source, 0, fadeTime).OnComplete(std::move(actionOnDone));
}

// Unlike the volume fades this runs in real time. A timeAnim of 0 or less sets the pitch directly
// and calls neither callback. Otherwise onUpdate gets the current pitch, but only while music is
// on.
void MusicManager::SetPitch(float pitch, float timeAnim, Action actionOnDone, std::function<void(float)> onUpdate) {
  const Ref<AudioSource> source = AudioSourceReal();
  if (!source) return;
  if (timeAnim <= 0) {
    source->pitch = pitch;
    return;
  }
  // Killing by source also ends a volume fade in progress, not just an earlier pitch change.
  Tween::Kill(source);
  Glide(source, &AudioSource::pitch, pitch, timeAnim).InRealTime().OnComplete(std::move(actionOnDone)).OnUpdate([=] {
    if (IsOn()) CallIfSet(onUpdate, source->pitch);
  });
}
