/*
 * Passes requests to load, unload or choose a scene on to the `World`, which owns the scenes. A
 * direct load builds the scene, opens it and raises `onLoaded` before it returns. The async calls
 * only queue a step for `World::RunSceneOperations` and hand back an operation that the step fills
 * in.
 */
#include "engine/scene/scenes.h"

#include "engine/content/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Scene& LoadedScene(int index) { return *World::Get().loadedScenes.at(static_cast<std::size_t>(index)); }

void Open(Scene& scene) {
  World::Get().Open(scene);
  Scenes::onLoaded(scene);
}

std::shared_ptr<const SceneOperation> Queue(std::function<void(SceneOperation&)> step) {
  const auto operation = std::make_shared<SceneOperation>();
  World::Get().sceneOperations.push_back([operation, step = std::move(step)] {
    // Set before the step runs, so that listeners it calls find the operation done, as does the
    // caller if an exception ends the step.
    operation->isDone = true;
    step(*operation);
  });
  return operation;
}

}  // namespace

int Scenes::Count() { return static_cast<int>(World::Get().loadedScenes.size()); }
const Scene& Scenes::At(int index) { return LoadedScene(index); }
const Scene& Scenes::Active() { return World::Get().ActiveScene(); }
void Scenes::SetActive(int index) { World::Get().chosenScene = &LoadedScene(index); }

void Scenes::Load(const std::string& name) { Open(SceneBuilder::BuildScene(name)); }

void Scenes::LoadText(const std::string& name, const std::string& json) {
  Open(SceneBuilder::BuildScene(name, ContentNode::Parse(json, name)));
}

std::shared_ptr<const SceneOperation> Scenes::LoadAsync(std::string name) {
  return Queue([name = std::move(name)](SceneOperation& operation) {
    try {
      Load(name);
    } catch (const ContentError& error) {
      operation.error = error.what();
    }
  });
}

std::shared_ptr<const SceneOperation> Scenes::UnloadAsync(int index) {
  // The index is resolved now, but the scene may be gone when the step runs, hence the search by
  // address.
  return Queue([scene = &LoadedScene(index)](SceneOperation& operation) {
    World& world = World::Get();
    if (std::ranges::count(world.loadedScenes, scene, &std::unique_ptr<Scene>::get) == 0) {
      operation.error = "the scene is not loaded";
      return;
    }
    // `Close` frees the scene, so listeners get a copy with its name and no roots.
    const Scene unloaded{scene->name, {}};
    world.Close(*scene);
    onUnloaded(unloaded);
  });
}

}  // namespace engine
