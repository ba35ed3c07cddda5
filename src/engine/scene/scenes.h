#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/static.h"

namespace engine {

class SceneObject;

struct Scene {
  std::string name;
  std::vector<SceneObject*> roots;
  // Templates and scenes under inspection: their objects never become active.
  bool isInert = false;
};

// The progress of a load or an unload. It is done at the start of the next frame.
struct SceneOperation {
  bool isDone = false;
  // Why it failed; empty on success. A failed load leaves nothing behind.
  std::string error;
};

// The loaded scenes, in order of loading. A scene's name is its file's: "scenes/<name>.json". Loading is additive.
class Scenes {
 public:
  static inline Static<Delegate<const Scene&>> onLoaded;
  static inline Static<Delegate<const Scene&>> onUnloaded;

  static int Count();
  static const Scene& At(int index);

  // Where new root objects go: the first scene until another is chosen, and again once that one is unloaded.
  static const Scene& Active();
  static void SetActive(int index);

  // Throws `ContentError`.
  static void Load(const std::string& name);
  // Loads a scene from JSON text in place of a file.
  static void LoadText(const std::string& name, const std::string& json);

  static std::shared_ptr<const SceneOperation> LoadAsync(std::string name);
  static std::shared_ptr<const SceneOperation> UnloadAsync(int index);
};

}  // namespace engine
