/*
 * Finds files under the content folder and keeps what was loaded from them. Assets are shared
 * through one map and templates through another, so a second request for the same thing gets the
 * first one's object. Loading failures leave as `ContentError`.
 */
#include "engine/content/assets.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/content/scene_builder.h"
#include "engine/core/files.h"
#include "engine/core/static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Static<fs::path> contentFolder;
// The type is part of the key, so one file can be loaded as two kinds of asset.
Static<std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>> assets;
Static<std::map<std::string, Ref<SceneObject>>> templates;

}  // namespace

const fs::path& Content::Folder() { return contentFolder; }
void Content::SetFolder(fs::path folder) { contentFolder = std::move(folder); }

SceneObject& Content::Template(const std::string& name) {
  // If the build throws before it hands over a root, the entry stays empty and the next call
  // builds again.
  if (!templates[name]) SceneBuilder::BuildTemplate(name, [&](SceneObject& root) { templates[name] = root; });
  return *templates[name];
}

std::vector<SceneObject*> Content::InspectScene(const std::string& name) {
  return SceneBuilder::BuildScene(name).roots;
}

std::vector<std::string> Content::List(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  const fs::path root = Folder() / folder;
  if (!fs::is_directory(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
    // `extension` includes the dot. With ".json", "menus/main.json" is listed as "menus/main".
    if (entry.path().extension() == extension)
      names.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  std::ranges::sort(names);
  return names;
}

void Content::ReleaseUnusedAssets() {
  // A count of 1 is the map's own. An asset held by another that goes in this pass may stay until
  // the next call.
  std::erase_if(assets.Value(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<void> Content::LoadShared(const std::string& path, const std::type_info& type, const Loader& loader) {
  if (const auto loaded = assets.find({path, type}); loaded != assets.end()) return loaded->second;
  const fs::path file = Folder() / path;
  if (std::error_code ignored; !fs::is_regular_file(file, ignored))
    throw ContentError(path + ": there is no such file");
  try {
    // The loader runs before anything is stored, so a failed load leaves no entry and can be tried
    // again.
    return assets.emplace(std::pair(path, std::type_index(type)), loader(file)).first->second;
  } catch (const ContentError&) {
    // Already names its file, perhaps one that this asset loads in turn, so it gets no second
    // prefix. Other errors do, as in "hit.ogg: holds no sound".
    throw;
  } catch (const std::exception& error) {
    throw ContentError(path + ": " + error.what());
  }
}

std::shared_ptr<TextAsset> TextAsset::Load(const fs::path& file) {
  return std::make_shared<TextAsset>(TextAsset{file.stem(), ReadFile(file)});
}

}  // namespace engine
