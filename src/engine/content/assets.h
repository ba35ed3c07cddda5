#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class SceneObject;

// Something loaded from a file under the content folder and shared by all who name that file.
template <class T>
using Asset = std::shared_ptr<T>;

// An asset class in a format of its own. `Load` throws when the file is broken. Any other asset class is a record
// with a `Describe`, read from JSON.
template <class T>
concept FileAsset = requires(const std::filesystem::path& file) {
  { T::Load(file) } -> std::convertible_to<std::shared_ptr<T>>;
};

// The content folder. Paths are relative to it.
class Content {
 public:
  static const std::filesystem::path& Folder();
  static void SetFolder(std::filesystem::path folder);

  // Loads a file once and keeps it. Throws `ContentError`. Needs fields.h.
  template <class T>
  static Asset<T> Load(const std::string& path);

  // The root of "templates/<name>.json", never active, for `Instantiate` to copy. Throws `ContentError`.
  static SceneObject& Template(const std::string& name);

  // The roots of a scene built like a template, with no hook run, for checking what it holds.
  static std::vector<SceneObject*> InspectScene(const std::string& name);

  // The files below `folder` whose name ends in `extension`, relative to `folder`, without the extension, sorted.
  static std::vector<std::string> List(const std::string& folder, const std::string& extension);

  // Lets go of the assets that nothing else holds.
  static void ReleaseUnusedAssets();

 private:
  using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
  static std::shared_ptr<void> LoadShared(const std::string& path, const std::type_info& type, const Loader& loader);
};

// A file read whole.
struct TextAsset {
  static constexpr const char* kExtensions[] = {".json", ".txt", ".bytes"};
  static std::shared_ptr<TextAsset> Load(const std::filesystem::path& file);

  std::string name;
  std::string text;
};

}  // namespace engine
