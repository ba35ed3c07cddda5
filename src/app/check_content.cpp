#include "app/check_content.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "app/content_rules/rules.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content_check.h"
#include "engine/content/fields.h"
#include "engine/content/settings.h"
#include "engine/core/service.h"
#include "engine/render/picture.h"
#include "engine/render/picture_decoder.h"

using namespace engine;

namespace {

template <class T>
void CheckFile(const std::string& path, std::vector<std::string>& problems) try {
  Content::Load<T>(path);
} catch (const ContentError& error) {
  problems.emplace_back(error.what());
}

// Code asks for these by name, so no scene or template leads to them.
void CheckUnreferencedFiles(std::vector<std::string>& problems) {
  for (const std::string& name : Content::List("resources", ".ogg")) {
    CheckFile<AudioClip>("resources/" + name + ".ogg", problems);
  }
  if (const std::string& icon = Settings::Get().icon; !icon.empty()) CheckFile<Picture>(icon, problems);
}

// The pictures that were loaded, decoded as the game decodes them, for a file that is broken only in its pixels. The
// game's decoding threads share the work, though nothing is drawn; they begin with the first, and this thread with the
// last.
void CheckPictures(std::vector<std::string>& problems) {
  Service<PictureDecoder>().Start();
  const std::vector<std::shared_ptr<const Picture>> pictures = Service<PictureDecoder>().TakeAdded();
  std::vector<std::string> found(pictures.size());
  for (std::size_t i = pictures.size(); i-- > 0;) {
    try {
      pictures[i]->Decode();
    } catch (const ContentError& error) {
      found[i] = error.what();
    }
  }
  std::ranges::copy_if(found, std::back_inserter(problems),
                       [](const std::string& problem) { return !problem.empty(); });
}

// A broken template is met again by everything that is built from it.
void DropRepeats(std::vector<std::string>& problems) {
  std::set<std::string> seen;
  std::erase_if(problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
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
  CheckUnreferencedFiles(problems);
  CheckPictures(problems);
  DropRepeats(problems);
  // The rules would only repeat what does not load.
  return problems.empty() ? CheckGameRules() : problems;
}
