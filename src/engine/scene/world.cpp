/*
 * Keeps the object hierarchy and takes components through creation, enabling, frame hooks and
 * destruction. A change of activity first settles the flags of a whole subtree in
 * `MarkActivation`; then `Refresh` and `SetLive` run the hooks and keep the frame lists in step.
 * Hooks may create, disable or destroy almost anything, so loops here go by index or over
 * collected references. Destroyed objects move to the graveyard, and their memory is freed only in
 * `DestroyDoomed` or `Clear`.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The order must match the values of `FrameHook`, which also index `hookLists`, `hookSlots` and
// the type's `overrides`.
constexpr void (Component::*kFrameHooks[kFrameHookCount])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                               &Component::OnLateUpdate};

constexpr std::size_t kTypicalComponentSize = 320;

void Call(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    Log::Escaped(error, component.Name() + " (" + component.TypeName() + ")");
  }
}

template <class T, class Base>
std::unique_ptr<Base> Extract(std::vector<std::unique_ptr<Base>>& owners, T& owned) {
  const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<Base>::get);
  if (place == owners.end()) return nullptr;
  // Ownership is moved out first, as erasing the entry would otherwise delete the object.
  std::unique_ptr<Base> extracted = std::move(*place);
  owners.erase(place);
  return extracted;
}

}  // namespace

void World::RunSceneOperations() {
  // The list is emptied before the first step, so operations queued by a step wait for the next
  // call.
  for (const Action& operation : std::exchange(sceneOperations, {})) Guarded("scene operation", operation);
}

void World::StartComponents() {
  // Starting one component may enable others, which join the queue.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // A component switched off before its start is dropped here, and `SetLive` queues it again
    // later. One toggled twice may be queued twice; `isStarted` keeps `OnStart` to a single run.
    if (!component || !component->isLive || component->isStarted) continue;
    component->isStarted = true;
    Call(*component, &Component::OnStart);
  }
  unstarted.clear();
}

void World::RunHook(FrameHook hook) {
  const auto index = static_cast<std::size_t>(hook);
  std::vector<Component*>& list = hookLists[index];
  if (std::erase(list, nullptr) > 0) {
    // Closing the gaps moves entries, so their slots must follow: in [A, null, C], C goes from
    // slot 2 to 1. A stale slot would make `SetLive` clear another component's entry.
    for (std::uint32_t slot = 0; slot < list.size(); ++slot) list[slot]->hookSlots[index] = slot;
  }
  // Components enabled during the pass are appended beyond `count` and wait for the next one;
  // those disabled during it read null.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Prefetch(PeekAt(list, i + kFetchAhead), kTypicalComponentSize);
    // The component itself was fetched some steps earlier, so reading its transform pointer should
    // be cheap by now.
    if (const Component* soon = PeekAt(list, i + kFetchAhead / 2)) Prefetch(soon->transform);
    if (list[i] && list[i]->isStarted) Call(*list[i], kFrameHooks[index]);
  }
}

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
    // A copy, because the hooks may doom more objects and reallocate the list. The size is read
    // anew each time, so objects doomed without delay by those hooks go in this same pass.
    const DoomedObject doomed = doomedObjects[i];
    if (doomed.object && doomed.due <= Time::Now()) DestroyNow(*doomed.object);
  }
  std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
  for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
    Component* component = doomedComponents[i].Get();
    if (!component) continue;
    component->SetEnabled(false);
    // `OnDestroy` runs while references to the component still work; `Untrack` then turns them
    // null.
    Retire(*component);
    component->Untrack();
    SceneObject& object = *component->object;
    graveyard.push_back(Extract(object.components, *component));
    NotifyAncestryChanged(object);
  }
  doomedComponents.clear();
  // Freed last, when the hooks above are through with the objects.
  graveyard.clear();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  std::vector<Ref<Component>> listeners;
  ForEachObject([&](SceneObject& object) {
    for (const auto& component : object.components) listeners.emplace_back(component.get());
  });
  // Sorting replaces the order of the hierarchy with that of `Ref`.
  std::sort(listeners.begin(), listeners.end());
  for (const Ref<Component>& listener : listeners) {
    // Checked again at each call, since an earlier listener may have destroyed or disabled this
    // one.
    if (listener && listener->isLive) Guarded(listener->Name(), [&] { call(*listener); });
  }
}

void World::Clear() {
  while (!loadedScenes.empty()) Close(*loadedScenes.back());
  Empty(lastingScene);
  while (!inertScenes.empty()) Close(*inertScenes.back());
  // Cleared after the scenes, because their closing hooks may have added routines, calls or
  // operations.
  scheduler.Clear();
  sceneOperations.clear();
  graveyard.clear();
}

void World::ForEachObject(const std::function<void(SceneObject&)>& visit) {
  for (const auto& scene : loadedScenes) {
    for (SceneObject* root : scene->roots) Visit(*root, visit);
  }
  for (SceneObject* root : lastingScene.roots) Visit(*root, visit);
}

void World::Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  visit(object);
  for (Transform* child : object.transform.children) Visit(child->Object(), visit);
}

SceneObject& World::NewObject(std::string name, Transform* parent, Scene& scene) {
  // The hierarchy owns the object until `DestroyNow` hands it to the graveyard.
  auto* object = new SceneObject;
  object->name = std::move(name);
  Relink(object->transform, parent, scene);
  ++objectCount;
  return *object;
}

void World::Relink(Transform& transform, Transform* parent, Scene& scene) {
  // Leaving the old place first keeps an object from being in two lists. With a parent given,
  // `scene` goes unused, as only roots record it.
  Unlink(transform);
  transform.parent = parent;
  if (parent) return parent->children.push_back(&transform);
  transform.object->scene = &scene;
  scene.roots.push_back(transform.object);
}

void World::Unlink(Transform& transform) {
  if (transform.parent) std::erase(std::exchange(transform.parent, nullptr)->children, &transform);
  if (transform.object->scene) std::erase(std::exchange(transform.object->scene, nullptr)->roots, transform.object);
}

void World::RefreshActivation(const std::vector<SceneObject*>& roots) {
  // All flags settle before the first hook, which may then change them again.
  std::vector<Component*> changed;
  for (SceneObject* root : roots) {
    const Transform* parent = root->transform.parent;
    // A root counts as having an active parent when it is in a scene that is not inert.
    MarkActivation(*root, parent ? parent->object->isActiveInHierarchy : root->scene && !root->scene->isInert, changed);
  }
  // A hook may destroy a component further on in the list. Its memory stays in the graveyard, and
  // `Refresh` asks `IsAlive` before running anything on it.
  for (Component* component : changed) Refresh(*component);
}

void World::MarkActivation(SceneObject& object, bool isParentActive, std::vector<Component*>& changed) {
  const bool isActive = isParentActive && object.isActive && !object.isDying;
  // With its state unchanged, the subtree already agrees. When a parent is switched off, a child
  // whose own flag is off was inactive before, so nothing below it is visited.
  if (isActive == object.isActiveInHierarchy) return;
  object.isActiveInHierarchy = isActive;
  for (const auto& component : object.components) {
    if (!isActive) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Transform* child : object.transform.children) MarkActivation(child->Object(), isActive, changed);
}

void World::Refresh(Component& component) {
  if (component.IsAlive() && component.object->isActiveInHierarchy && !component.isCreated) {
    // Set before the hook, so that a refresh from within `OnCreate` does not create it again. A
    // disabled component on an active object is created too.
    component.isCreated = true;
    Call(component, &Component::OnCreate);
  }
  // Worked out after `OnCreate`, which may have disabled or destroyed the component.
  const bool shouldLive = component.IsAlive() && component.object->isActiveInHierarchy && component.isEnabled;
  if (shouldLive != component.isLive) SetLive(component, shouldLive);
}

void World::NotifyAncestryChanged(SceneObject& root) {
  // All are found before the first hook, which may move them again.
  std::vector<Ref<Component>> listeners;
  Visit(root, [&](SceneObject& object) {
    for (const auto& component : object.components) {
      if (component->isCreated && component->type->hearsAncestry) listeners.emplace_back(component.get());
    }
  });
  for (const Ref<Component>& listener : listeners) {
    if (listener) Call(*listener, &Component::OnAncestryChanged);
  }
}

void World::SetLive(Component& component, bool isLive) {
  // Flag and lists are updated before the hook runs, so a hook that toggles the component again
  // finds them consistent.
  component.isLive = isLive;
  for (std::size_t hook = 0; hook < kFrameHookCount; ++hook) {
    if (!component.type->overrides[hook]) continue;
    if (isLive) {
      component.hookSlots[hook] = static_cast<std::uint32_t>(hookLists[hook].size());
      hookLists[hook].push_back(&component);
    } else {
      // Nulled rather than erased, so a `RunHook` in progress keeps its indices.
      hookLists[hook][component.hookSlots[hook]] = nullptr;
    }
  }
  if (isLive && !component.isStarted) unstarted.emplace_back(component);
  Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

void World::DestroyLater(SceneObject& object, float delay) {
  // With a delay the object is not yet marked: a delay of 2 at time 10 only records 12 as due.
  if (delay <= 0) object.isDoomed = true;
  doomedObjects.push_back({object, Time::Now() + delay});
}

void World::DestroyNow(SceneObject& root) {
  if (root.isDying) return;
  std::vector<SceneObject*> dying;
  const auto claim = [&](SceneObject& object) {
    // The flag makes the second visit collect only objects that the first did not.
    if (!std::exchange(object.isDying, true)) dying.push_back(&object);
  };
  Visit(root, claim);
  // The dying flags make everything below inactive, so `OnDisable` runs while the hierarchy is
  // still whole, and `OnDestroy` follows.
  RefreshActivation({&root});
  for (SceneObject* object : dying) {
    for (std::size_t i = 0; i < object->components.size(); ++i) Retire(*object->components[i]);
  }
  // The hooks may have put more under it.
  Visit(root, claim);
  // Only the root is cut loose; its descendants go to the graveyard with it.
  Unlink(root.transform);
  for (SceneObject* object : dying) {
    for (const auto& component : object->components) {
      // A component made live by a late hook must leave the frame lists, or they would keep a
      // pointer to freed memory.
      if (component->isLive) SetLive(*component, false);
      component->Untrack();
    }
    object->transform.Untrack();
    object->Untrack();
    graveyard.emplace_back(object);
    --objectCount;
  }
}

void World::Retire(Component& component) {
  // Clearing the flag first keeps `OnDestroy` to one run, and only for components that had
  // `OnCreate`.
  if (std::exchange(component.isCreated, false)) Call(component, &Component::OnDestroy);
}

Scene& World::NewInertScene(std::string name) {
  return *inertScenes.emplace_back(std::make_unique<Scene>(Scene{std::move(name), {}, true}));
}

void World::Open(Scene& scene) {
  loadedScenes.push_back(Extract(inertScenes, scene));
  // Must precede the refresh, which treats roots of an inert scene as inactive.
  scene.isInert = false;
  RefreshActivation(scene.roots);
}

void World::Close(Scene& scene) {
  // `ActiveScene` then falls back to the first loaded scene, or to `lastingScene` if there is
  // none.
  if (chosenScene == &scene) chosenScene = nullptr;
  // Out of the lists first, so that what the hooks create goes elsewhere.
  const auto owner = Extract(scene.isInert ? inertScenes : loadedScenes, scene);
  Empty(scene);
}

void World::Empty(Scene& scene) {
  while (!scene.roots.empty()) DestroyNow(*scene.roots.back());
}

Scene& World::ActiveScene() {
  if (chosenScene) return *chosenScene;
  return loadedScenes.empty() ? lastingScene : *loadedScenes.front();
}

}  // namespace engine
