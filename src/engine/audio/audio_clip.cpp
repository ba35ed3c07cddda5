/*
 * Loading only measures the clip; the first `AudioData` call, or the first after an unload,
 * creates the samples, whose length decides how they are decoded.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/samples.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = file.stem().string();
  clip->file = file;
  clip->length = Samples::Measure(file);
  return clip;
}

const std::shared_ptr<const Samples>& AudioClip::AudioData() {
  if (!samples) samples = std::make_shared<Samples>(file, length);
  return samples;
}

}  // namespace engine
