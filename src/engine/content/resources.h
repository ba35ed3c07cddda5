#pragma once

#include <optional>
#include <span>

#include "engine/content/fields.h"

namespace engine {

// The files under "resources/" that code asks for by a path without extension.
// `T` is a `FileAsset` that lists the extensions it reads in `kExtensions`.
class Resources {
 public:
  // Null when there is no such resource of this type.
  template <class T>
  static Asset<T> Load(const std::string& path) {
    const std::optional<std::string> file = Find(path, T::kExtensions);
    return file ? Content::Load<T>(*file) : nullptr;
  }

  // All of this type in and below `folder`, sorted by path. Nothing when there is no such folder.
  template <class T>
  static std::optional<std::vector<Asset<T>>> LoadAll(const std::string& folder) {
    if (!HasFolder(folder)) return std::nullopt;
    std::vector<Asset<T>> assets;
    for (const std::string& file : FindAll(folder, T::kExtensions)) assets.push_back(Content::Load<T>(file));
    return assets;
  }

  // Whether a resource of any type has this path.
  static bool Exists(const std::string& path);

 private:
  using Extensions = std::span<const char* const>;

  static bool HasFolder(const std::string& folder);
  static std::optional<std::string> Find(const std::string& path, Extensions extensions);
  static std::vector<std::string> FindAll(const std::string& folder, Extensions extensions);
};

}  // namespace engine
