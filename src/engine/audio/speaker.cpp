/*
 * Wraps an OpenAL device, its context and the sources and buffers in it. `Open` makes the context
 * current, which the other AL calls depend on. Channels share one buffer for each `Samples`, and
 * hold the samples so that the buffer stays until they are gone.
 */
#include "engine/audio/speaker.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/audio/samples.h"

namespace engine {
namespace {

// OpenAL refuses a pitch of 0.
constexpr float kLowestPitch = 0.001f;

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(Kind kind) {
  ALCdevice* device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;

  // Pairs of name and value, ended by the 0 added below. A loopback must also be told its format,
  // and stereo floats are what `Render` makes room for.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (kind == Kind::Loopback) {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, Audio::kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<Speaker>(device, context);
}

Speaker::~Speaker() {
  // Buffers can be deleted only while the context is current and no source uses them, so the
  // channels must be gone by now. The device closes last, after its context.
  for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void Speaker::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device); }

void Speaker::Render(int frames, std::vector<float>& mix) {
  if (frames <= 0) return;
  const std::size_t start = mix.size();
  // Two floats for each frame: 306 frames add 612 values.
  mix.resize(start + 2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device, &mix[start], frames);
}

void Speaker::ReleaseUnusedBuffers() {
  std::erase_if(buffers, [](const Buffer& buffer) {
    const bool isUnused = buffer.samples.expired();
    if (isUnused) alDeleteBuffers(1, &buffer.id);
    return isUnused;
  });
}

unsigned Speaker::BufferOf(const std::shared_ptr<const Samples>& samples) {
  for (const Buffer& buffer : buffers) {
    if (buffer.samples.lock() == samples) return buffer.id;
  }
  // May decode here, or wait for the decoder. A file that failed gives an empty mono buffer.
  const Samples::Pcm& pcm = samples->Get();
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.values.data(),
               static_cast<ALsizei>(pcm.values.size() * sizeof(std::int16_t)), pcm.rate);
  buffers.push_back({samples, id});
  return id;
}

Speaker::Channel::Channel(Speaker& speaker, std::shared_ptr<const Samples> sound, double from)
    : samples(std::move(sound)) {
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(speaker.BufferOf(samples)));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // Takes effect when `Set` first plays the source.
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(from));
}

Speaker::Channel::~Channel() { alDeleteSources(1, &source); }

void Speaker::Channel::Set(float gain, float pitch, bool loop, bool paused) {
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, std::max(pitch, kLowestPitch));
  alSourcei(source, AL_LOOPING, loop);
  // Acts on a change only, because `alSourcePlay` on a source that is already playing starts it
  // over.
  if (paused != isPaused) (paused ? alSourcePause : alSourcePlay)(source);
  isPaused = paused;
}

bool Speaker::Channel::IsSounding() const {
  // Stays if the query fails, so that a tail is dropped rather than kept for good.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
