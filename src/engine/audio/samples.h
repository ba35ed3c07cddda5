#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

namespace engine {

// A clip's decoded sound. A long one is decoded on a thread of its own, so that no frame waits for it.
class Samples {
 public:
  struct Pcm {
    int channels = 1;
    int rate = 1;
    // Empty when the file could not be decoded.
    std::vector<std::int16_t> values;
  };

  // The length in seconds, from the file's header alone. Throws when it is not mono or stereo Ogg Vorbis.
  static float Measure(const std::filesystem::path& file);

  Samples(std::filesystem::path file, float length);

  // Whether `Get` returns without a wait worth noticing.
  bool IsReady() const;
  const Pcm& Get() const { return pcm.get(); }

 private:
  std::shared_future<Pcm> pcm;
};

}  // namespace engine
