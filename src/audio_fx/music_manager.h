#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class UIToggle;
enum class FileStatus;

// Plays one background track at a time, and moves on to the next at every return to the main screen.
// Fades run on game time. Without an instance the operations do nothing.
class MusicManager final : public engine::Component {
 public:
  using Clip = Asset<engine::AudioClip>;
  using Report = std::function<void(bool hasStarted)>;
  using ClipChangedDelegate = Delegate<const std::string&>;

  static inline Static<Ref<MusicManager>> instance;
  // Seconds that must have played before a start counts as done.
  static inline Static<float> latency;
  static inline Static<ClipChangedDelegate> OnClipChanged;

  static Ref<engine::AudioSource> AudioSourceReal();
  static float MaxVolume() { return instance ? instance->maxVolume : 1; }
  // True when there is no switch.
  static bool IsOn();
  static bool IsPlaying();
  static Clip AudioClip() { return audioClip; }
  // A clip of the current one's name changes nothing.
  static void SetAudioClip(Clip clip);

  // Makes `clip` the current track, after fading out another.
  static void Init(Report actionOnDone, Clip clip, bool autoPlay);
  // Starts the current track `time` seconds in. The delay is real time.
  static void Play(Report actionOnDone = {}, float time = 0, bool loop = true, float fadeTime = 0.5f,
                   float audioSourceRealDelay = 0);
  // With `pitch` the track slows down as it fades.
  static void Stop(Action actionOnDone, bool pitch, float fadeTime);
  static void Pause();
  static void UnPause(float fadeTime);
  // Does nothing, and does not call back, while the music is switched off.
  static void FadeIn(Action actionOnDone, float volume, float fadeTime);
  // Leaves the track running in silence.
  static void FadeOut(Action actionOnDone, float fadeTime);
  static void SetPitch(float pitch, float timeAnim, Action actionOnDone = {}, std::function<void(float)> onUpdate = {});

  // Plays the resource at this path.
  static void DoPlay(const std::string& fileName, bool autoPlay, Report onDone);
  // Makes "tracks/<fileId>" current; an empty id plays the default track.
  static void Load(std::function<void(Clip, FileStatus)> actionOnDone, const std::string& fileId,
                   const std::string& fileUrl, bool autoPlay, bool downloadToPlay);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  static void Begin(Report actionOnDone, Clip clip, bool autoPlay);
  static engine::Routine WaitAudioPlay(Report actionOnDone, float time);
  void PlayNextTrack();
  void OnSwitched(bool isOn);

  static inline Static<Clip> audioClip;

  Ref<engine::AudioSource> audioSourceReal;
  Clip defaultClip;
  std::vector<Clip> backgroundClips;
  std::size_t backgroundIndex = 0;
  Ref<UIToggle> musicToggle;
  float maxVolume = 0.75f;
  engine::RoutineHandle startCheck;
};
