/*
 * Maps paths without extension onto files below the resources folder. HasFolder and Find ask the
 * file system through TypeAt, while FindAll relies on Content::List. The paths handed back carry
 * the kFolder prefix, ready for Content::Load.
 */
#include "engine/content/resources.h"

#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::string kFolder = "resources/";

// A resource path may come from saved or remote text, and must not lead out of the folder.
bool StaysInside(const std::string& path) { return std::ranges::count(Split(path, '/'), "..") == 0; }

// A path that leads out, or a failed lookup, gives a type that is neither regular nor directory,
// so callers treat it as missing.
fs::file_type TypeAt(const std::string& path) {
  std::error_code ignored;
  return StaysInside(path) ? fs::status(Content::Folder() / (kFolder + path), ignored).type() : fs::file_type::none;
}

}  // namespace

bool Resources::Exists(const std::string& path) {
  const fs::path wanted(path);
  // directory_iterator throws on a missing folder, so this check must come first.
  if (!HasFolder(wanted.parent_path())) return false;
  const fs::directory_iterator files(Content::Folder() / (kFolder + wanted.parent_path().string()));
  return std::ranges::any_of(
      files, [&](const auto& file) { return file.is_regular_file() && file.path().stem() == wanted.filename(); });
}

bool Resources::HasFolder(const std::string& folder) { return TypeAt(folder) == fs::file_type::directory; }

std::optional<std::string> Resources::Find(const std::string& path, Extensions extensions) {
  // The order of the extensions decides: the first one with a file wins.
  for (const char* extension : extensions) {
    if (TypeAt(path + extension) == fs::file_type::regular) return kFolder + path + extension;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::FindAll(const std::string& folder, Extensions extensions) {
  std::vector<std::string> files;
  for (const char* extension : extensions) {
    for (const std::string& name : Content::List(kFolder + folder, extension)) {
      files.push_back((fs::path(kFolder + folder) / (name + extension)).string());
    }
  }
  // Files were gathered one extension at a time, so b.png could stand before a.jpg until here.
  std::ranges::sort(files);
  return files;
}

}  // namespace engine
