/*
 * Keeps the list of playing voices and moves them on by real time, with or without a speaker. In
 * each update the speaker is fed first, so that new voices have channels before anything is
 * recorded, and the positions advance last. A voice's channel is made from its position when its
 * sound is ready, and can outlive the voice as a tail.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/samples.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

constexpr int kMostOneShots = 24;
constexpr int kMostOfOneClip = 4;
// More one-shots than this share the loudness of this many, which leaves the limiter little to take from the music.
constexpr float kOneShotsAtFullVolume = 3;
constexpr float kHighestPitch = 3;

// NaN counts as 0.
float UpTo(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

// The position and the channel both use this pitch, which keeps them in step.
float PitchOf(const Voice& voice) { return UpTo(voice.source->pitch, kHighestPitch); }

bool Loops(const Voice& voice) { return voice.source->loop && !voice.isOneShot; }

}  // namespace

Mixer::Mixer() {
  if (Application::Current().GetOptions().headless) return;
  speaker = Speaker::Open(Speaker::Kind::SoundCard);
  if (!speaker) Log::Warning("There is no sound card; the game runs silent.");
}

void Mixer::Start(Voice voice) {
  // Held separately, as `voice` is moved away below and a listener of `onPlayed` may remove the
  // new voice.
  const Asset<AudioClip> clip = voice.clip;
  if (voice.isOneShot) MakeRoomForOneShot(*clip);
  voices.push_back(std::move(voice));
  Audio::onPlayed(*clip);
}

// The limit for one clip goes first, since it may already free a place: with 24 one-shots, 4 of
// them this clip, one ends and the second check finds 23. Voices are appended, so the first match
// is the oldest.
void Mixer::MakeRoomForOneShot(const AudioClip& clip) {
  const auto endOldestAt = [this](int limit, auto matches) {
    if (std::ranges::count_if(voices, matches) >= limit) voices.erase(std::ranges::find_if(voices, matches));
  };
  endOldestAt(kMostOfOneClip, [&](const Voice& voice) { return voice.isOneShot && voice.clip.get() == &clip; });
  endOldestAt(kMostOneShots, [](const Voice& voice) { return voice.isOneShot; });
}

void Mixer::Update(double realSeconds) {
  if (speaker) FeedSpeaker();
  if (isRecording) Record(realSeconds);
  Advance(realSeconds);
}

void Mixer::FeedSpeaker() {
  const auto oneShots = static_cast<float>(
      std::ranges::count_if(voices, [](const Voice& voice) { return voice.isOneShot && !voice.isPaused; }));
  // Up to 3 one-shots keep a gain of 1; 12 get sqrt(3 / 12) = 0.5 each.
  const float oneShotGain = std::sqrt(kOneShotsAtFullVolume / std::max(oneShots, kOneShotsAtFullVolume));
  for (Voice& voice : voices) {
    if (!voice.channel) {
      const std::shared_ptr<const Samples>& samples = voice.clip->AudioData();
      // A voice still being decoded moves on in silence and joins in at its current position
      // later. A recording waits for the decoder instead, so it misses nothing.
      if (!isRecording && !samples->IsReady()) continue;
      voice.channel = std::make_unique<Speaker::Channel>(*speaker, samples, voice.position);
    }
    const float gain = UpTo(voice.source->volume, 1) * (voice.isOneShot ? oneShotGain : 1);
    voice.channel->Set(gain, PitchOf(voice), Loops(voice), voice.isPaused);
  }
  // Finished tails go first, because a channel keeps its samples, and so their buffer, in use.
  std::erase_if(tails, [](const auto& tail) { return !tail->IsSounding(); });
  speaker->ReleaseUnusedBuffers();
}

void Mixer::Record(double seconds) {
  // At 144 frames a second each one is worth 306.25 samples: 306 are rendered and the quarter is
  // carried over, until a frame renders 307.
  unrecordedFrames += seconds * Audio::kSampleRate;
  const auto frames = static_cast<int>(unrecordedFrames);
  unrecordedFrames -= frames;
  speaker->Render(frames, recording);
}

void Mixer::Advance(double seconds) {
  for (Voice& voice : voices) {
    if (voice.isPaused) continue;
    voice.position += seconds * PitchOf(voice);
    if (voice.position < voice.clip->Length()) continue;
    if (Loops(voice)) {
      // At 5.5 seconds a clip of 5 goes on from 0.5. The length is above 0, as `Samples::Measure`
      // refuses anything else.
      voice.position = std::fmod(voice.position, voice.clip->Length());
      continue;
    }
    if (voice.channel) tails.push_back(std::move(voice.channel));
    // Marks the voice for removal after the loop, which erasing here would upset.
    voice.clip = nullptr;
  }
  std::erase_if(voices, [](const Voice& voice) { return !voice.clip; });
}

void Mixer::SetPaused(bool paused) {
  if (speaker && !isRecording) speaker->SetPaused(paused);
}

void Mixer::StartRecording() {
  if (isRecording) return;
  for (Voice& voice : voices) voice.channel = nullptr;
  tails.clear();
  // The old speaker must go before the new one opens, because its destructor clears the current
  // context. The voices keep their positions and get new channels at the next update.
  speaker = nullptr;
  speaker = Speaker::Open(Speaker::Kind::Loopback);
  if (!speaker) throw std::runtime_error("The loopback sound device could not be opened");
  isRecording = true;
}

void Audio::StartRecording() { Service<Mixer>().StartRecording(); }

std::vector<float> Audio::TakeRecording() { return std::exchange(Service<Mixer>().recording, {}); }

void Audio::Update(double realSeconds) { Service<Mixer>().Update(realSeconds); }

void Audio::SetPaused(bool paused) { Service<Mixer>().SetPaused(paused); }

}  // namespace engine
