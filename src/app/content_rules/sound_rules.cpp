/*
 * Compares the sound names found in code, scenes and templates with the .ogg files of one folder.
 * A missing sound that code plays is reported against the folder, and one that the content names
 * against the value that names it.
 */
#include "app/content_rules/rules.h"
#include "engine/content/assets.h"

using namespace engine;

namespace {

constexpr const char* kSoundFolder = "resources/Sounds";

// clang-format off
constexpr const char* kSoundsInCode[] = {
    "ReloadAkm", "ReloadAug", "sfx_click", "sfx_intro", "sfx_score_loop", "sfx_score_stop", "sfx_unlock",
    "sfx_timer_-1", "sfx_timer_0", "sfx_timer_1",
    "sfx_crowd_applause_01", "sfx_crowd_applause_02", "sfx_crowd_applause_03",
    "sfx_crowd_oohs_01", "sfx_crowd_oohs_02", "sfx_crowd_oohs_03"};
// clang-format on

// The name in a field called "sound...", or in an action that plays one; null for any other value.
const ContentNode* SoundNameIn(const ContentNode& value) {
  if (value.Is(ContentNode::Kind::String)) {
    const std::string& field = value.Key();
    // Two fields share the prefix but are not checked as names of sounds.
    return field.starts_with("sound") && field != "soundPath" && field != "soundToggle" ? &value : nullptr;
  }
  // For a record like {"call": "SoundManager.UIPlay", "with": "sfx_click"} this gives the "with"
  // value. The walk meets that value again by itself, but its key does not start with "sound", so
  // it is not checked twice.
  const ContentNode* call = value.Is(ContentNode::Kind::Record) ? value.Find("call") : nullptr;
  return call && call->AsString() == "SoundManager.UIPlay" ? value.Find("with") : nullptr;
}

}  // namespace

std::span<const char* const> ContentRules::SoundsInCode() { return kSoundsInCode; }

void ContentRules::CheckSoundNames(Problems& problems) {
  const std::vector<std::string> sounds = Content::List(kSoundFolder, ".ogg");
  // An empty name passes, as it asks for no sound.
  const auto resolves = [&](const std::string& name) { return name.empty() || std::ranges::count(sounds, name) > 0; };
  for (const char* name : kSoundsInCode) {
    if (!resolves(name)) problems.Add(kSoundFolder, "the game plays '{}', which is missing", name);
  }
  ForEachValue({"scenes", "templates"}, [&](const ContentNode& value) {
    const ContentNode* name = SoundNameIn(value);
    if (name && !resolves(name->AsString())) problems.Add(name->Where(), "there is no sound '{}'", name->AsString());
  });
}
