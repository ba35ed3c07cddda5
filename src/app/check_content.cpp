#include "app/check_content.h"

#include "app/content_rules/rules.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content_check.h"
#include "engine/content/fields.h"
#include "engine/content/settings.h"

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

std::vector<std::string> CheckGameRules() {
  Problems problems;
  problems.Try([&] {
    const InspectedScene firstScene(Settings::Get().firstScene);
    for (const auto check : {ContentRules::CheckUnits, ContentRules::CheckStages, ContentRules::CheckChoices}) {
      problems.Try([&] { check(firstScene, problems); });
    }
  });
  for (const auto check : {ContentRules::CheckSoundNames, ContentRules::CheckTexts}) {
    problems.Try([&] { check(problems); });
  }
  return problems.lines;
}

std::vector<std::string> CheckContent() {
  std::vector<std::string> problems = CheckContentFiles();
  CheckSounds(problems);
  // The rules would only repeat what does not load.
  return problems.empty() ? CheckGameRules() : problems;
}
