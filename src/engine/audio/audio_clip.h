#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Samples;

// An Ogg Vorbis file. Its sound is decoded only once somebody can hear it.
class AudioClip {
 public:
  static constexpr const char* kExtensions[] = {".ogg"};
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

  // In seconds.
  float Length() const { return length; }

  // Frees the decoded sound once nothing plays it. The clip can still be played.
  void UnloadAudioData() { samples = nullptr; }
  bool HasAudioData() const { return samples != nullptr; }
  // Begins to decode, unless that has been done.
  const std::shared_ptr<const Samples>& AudioData();

  // At first the file's name without its extension.
  std::string name;

 private:
  std::filesystem::path file;
  float length = 0;
  std::shared_ptr<const Samples> samples;
};

}  // namespace engine
