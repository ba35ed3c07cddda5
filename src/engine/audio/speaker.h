#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace engine {

class Samples;

// An OpenAL device behind a limiter: the sound card, or a loopback that mixes into memory. One exists at a time.
class Speaker {
 public:
  enum class Kind { SoundCard, Loopback };

  // One sound on its way out. It falls silent when destroyed, which must happen before the speaker is.
  class Channel {
   public:
    Channel(Speaker& speaker, std::shared_ptr<const Samples> samples, double from);
    Channel(const Channel&) = delete;
    ~Channel();

    // The first call that is not paused starts the sound.
    void Set(float gain, float pitch, bool loop, bool paused);
    bool IsSounding() const;

   private:
    std::shared_ptr<const Samples> samples;
    unsigned source = 0;
    bool isPaused = true;
  };

  // Null when there is no such device.
  static std::unique_ptr<Speaker> Open(Kind kind);
  Speaker(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
  Speaker(const Speaker&) = delete;
  ~Speaker();

  // For the sound card.
  void SetPaused(bool paused);
  // For the loopback: appends so many pairs of samples to `mix`.
  void Render(int frames, std::vector<float>& mix);

  // Frees the device's copy of every sound that has been unloaded.
  void ReleaseUnusedBuffers();

 private:
  struct Buffer {
    std::weak_ptr<const Samples> samples;
    unsigned id;
  };

  unsigned BufferOf(const std::shared_ptr<const Samples>& samples);

  ALCdevice* device;
  ALCcontext* context;
  std::vector<Buffer> buffers;
};

}  // namespace engine
