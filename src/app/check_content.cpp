#include "app/check_content.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/content_check.h"
#include "engine/content/fields.h"

using namespace engine;

namespace {

// Code asks for these by name, so no scene or template leads to them.
void CheckSounds(std::vector<std::string>& problems) {
  for (const std::string& name : Content::List("resources", ".ogg")) {
    try {
      Content::Load<AudioClip>("resources/" + name + ".ogg");
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  }
}

}  // namespace

std::vector<std::string> CheckContent() {
  std::vector<std::string> problems = CheckContentFiles();
  CheckSounds(problems);
  return problems;
}
