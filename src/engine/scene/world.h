#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {

// Owns every scene object, and takes components through their hooks. Game code reaches it through `SceneObject`,
// `Component` and `Scenes`.
class World {
 public:
  static World& Get() { return Service<World>(); }
  ~World() { Clear(); }

  // The steps of a frame.
  void RunSceneOperations();
  void StartComponents();
  void RunHook(FrameHook hook);
  void DestroyDoomed();

  // Reaches the enabled components in order of creation.
  void Broadcast(const std::function<void(Component&)>& call);

  // Destroys everything, the latest scene first.
  void Clear();

  // Templates included.
  int ObjectCount() const { return objectCount; }

  // Calls `visit` on every object of the loaded scenes, active or not, parents first.
  void ForEachObject(const std::function<void(SceneObject&)>& visit);

  // An object that stays dormant, under `parent` or at the root of `scene`, until `RefreshActivation` reaches it.
  SceneObject& NewObject(std::string name, Transform* parent, Scene& scene);
  // Moves an object within the hierarchy.
  void Relink(Transform& transform, Transform* parent, Scene& scene);

  // Brings the objects below `roots` in line with their active flags, running the hooks that this calls for.
  void RefreshActivation(const std::vector<SceneObject*>& roots);
  void Refresh(Component& component);
  // Runs `OnAncestryChanged` on `root` and below it, where a component was created and overrides it.
  void NotifyAncestryChanged(SceneObject& root);

  void DestroyLater(SceneObject& object, float delay);
  void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
  void DestroyNow(SceneObject& root);

  Scene& NewInertScene(std::string name);
  // Makes a scene that was built inert the last loaded one.
  void Open(Scene& scene);
  // Destroys a scene, loaded or inert, and all that it holds.
  void Close(Scene& scene);
  Scene& ActiveScene();
  Scene& SceneOf(SceneObject& object) { return *object.transform.Root().Object().scene; }

  Scheduler scheduler;
  std::vector<std::unique_ptr<Scene>> loadedScenes;
  Scene* chosenScene = nullptr;
  // Objects kept across loads, and those made while no scene is loaded.
  Scene lastingScene;
  std::vector<Action> sceneOperations;

 private:
  struct DoomedObject {
    Ref<SceneObject> object;
    double due;
  };

  static void Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit);
  static void MarkActivation(SceneObject& object, bool isParentActive, std::vector<Component*>& changed);
  static void Unlink(Transform& transform);
  void SetLive(Component& component, bool isLive);
  void Retire(Component& component);
  void Empty(Scene& scene);

  std::vector<std::unique_ptr<Scene>> inertScenes;
  // A component that leaves a list leaves a null behind, until the list next runs.
  std::array<std::vector<Component*>, kFrameHookCount> hookLists;
  std::vector<Ref<Component>> unstarted;
  std::vector<DoomedObject> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  // Destroyed, but perhaps still running: freed at the end of the frame.
  std::vector<std::unique_ptr<Tracked>> graveyard;
  int objectCount = 0;
};

}  // namespace engine
