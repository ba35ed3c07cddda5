/*
 * Tries to build each content file and gathers the failures as text, so that one broken file does
 * not hide the others. Only a `ContentError` counts as a finding; any other exception ends the
 * whole check.
 */
#include "engine/content/content_check.h"

#include "engine/content/assets.h"
#include "engine/content/scene_builder.h"
#include "engine/content/settings.h"
#include "engine/content/template_merger.h"
#include "engine/scene/world.h"

namespace engine {

bool IsPartialTemplate(const std::string& name) {
  return std::filesystem::path(name).filename().string().starts_with('_');
}

std::vector<std::string> CheckContentFiles() {
  std::vector<std::string> problems;
  const auto check = [&](const auto& build) {
    try {
      build();
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  };
  for (const std::string& name : Content::List("templates", ".json")) {
    if (IsPartialTemplate(name)) {
      // Building this one would demand what other templates supply, so it is only read and
      // expanded.
      check([&] { TemplateMerger().Expand(ContentNode::Read("templates/" + name + ".json")); });
    } else {
      check([&] { Content::Template(name); });
    }
  }
  std::vector<std::string> scenes = Content::List("scenes", ".json");
  const std::string& first = Settings::Get().firstScene;
  // The settings' first scene is tried even when the listing lacks it; the count keeps it from
  // being built twice.
  if (!first.empty() && std::ranges::count(scenes, first) == 0) scenes.push_back(first);
  for (const std::string& name : scenes) check([&] { World::Get().Close(SceneBuilder::BuildScene(name)); });
  return problems;
}

}  // namespace engine
