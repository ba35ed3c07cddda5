/*
 * Measures and decodes Ogg Vorbis files into 16-bit samples. Measuring throws on a bad file, while
 * decoding logs the error and yields an empty result, so `Get` hands on no decoding exception.
 */
#include "engine/audio/samples.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace engine {
namespace {

constexpr float kLongClipSeconds = 4;
constexpr int kChunkValues = 1 << 14;

using Decoder = Owned<stb_vorbis, stb_vorbis_close>;

Decoder Open(const std::filesystem::path& file) {
  int error = 0;
  Decoder decoder(stb_vorbis_open_filename(file.c_str(), &error, nullptr));
  if (!decoder) throw std::runtime_error("not a readable Ogg Vorbis file");
  if (stb_vorbis_get_info(decoder.get()).channels > 2) throw std::runtime_error("neither mono nor stereo");
  return decoder;
}

Samples::Pcm Decode(const std::filesystem::path& file) {
  Samples::Pcm pcm;
  try {
    const Decoder decoder = Open(file);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    pcm.channels = info.channels;
    pcm.rate = static_cast<int>(info.sample_rate);
    std::int16_t chunk[kChunkValues];
    while (const int count =
               stb_vorbis_get_samples_short_interleaved(decoder.get(), pcm.channels, chunk, kChunkValues)) {
      // The decoder counts samples per channel: 8192 from a stereo file are 16384 values.
      pcm.values.insert(pcm.values.end(), chunk, chunk + count * pcm.channels);
    }
  } catch (const std::exception& error) {
    Log::Error("{}: {}", file.string(), error.what());
  }
  return pcm;
}

}  // namespace

float Samples::Measure(const std::filesystem::path& file) {
  const float length = stb_vorbis_stream_length_in_seconds(Open(file).get());
  // Written this way round to refuse NaN as well as 0.
  if (!(length > 0)) throw std::runtime_error("holds no sound");
  return length;
}

// Up to and including 4 seconds, decoding waits for the first `Get` and runs on the caller's
// thread. Destroying the last holder of a longer clip's future waits for its thread to finish.
Samples::Samples(std::filesystem::path file, float length)
    : pcm(std::async(length > kLongClipSeconds ? std::launch::async : std::launch::deferred, Decode, std::move(file))) {
}

// A deferred decode reports `deferred`, not `timeout`, and so counts as ready although `Get` has
// yet to do the work.
bool Samples::IsReady() const { return pcm.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }

}  // namespace engine
