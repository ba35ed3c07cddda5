#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"

namespace engine {

// A clip that a source is playing or has paused.
struct Voice {
  Ref<AudioSource> source;
  Asset<AudioClip> clip;
  bool isOneShot = false;
  double position = 0;
  bool isPaused = false;
  // Null while nobody can hear the voice.
  std::unique_ptr<Speaker::Channel> channel{};
};

// The voices move with the frames and the speaker only follows them, so the game never depends on a sound card.
class Mixer {
 public:
  Mixer();

  // Too many one-shots at once end the oldest.
  void Start(Voice voice);
  void Update(double realSeconds);
  void SetPaused(bool paused);

  void StartRecording();

 private:
  void MakeRoomForOneShot(const AudioClip& clip);
  void FeedSpeaker();
  void Record(double seconds);
  void Advance(double seconds);

  // Null when there is nothing to hear with.
  std::unique_ptr<Speaker> speaker;
  // The ends of finished voices: the sound card runs a little behind the frames.
  std::vector<std::unique_ptr<Speaker::Channel>> tails;
  bool isRecording = false;
  // The part of a sample that the recording is behind.
  double unrecordedFrames = 0;

 public:
  // Oldest first. Declared after the speaker, which must outlive their channels.
  std::vector<Voice> voices;
  std::vector<float> recording;
};

}  // namespace engine
