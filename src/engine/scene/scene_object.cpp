/*
 * Builds objects and their components, finds them by tag or path, and passes on collider events.
 * The object owns its components and sets their back pointers, while activation, destruction and
 * moves between scenes are handed to the world.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject() {
  // The transform is a member, not made through Attach, so its back pointers are set here, its own
  // included.
  transform.object = this;
  transform.transform = &transform;
  transform.type = &ComponentType::Of<Transform>();
}

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
  World& world = World::Get();
  SceneObject& object = world.NewObject(std::move(name), parent.Get(), world.ActiveScene());
  world.RefreshActivation({&object});
  return object;
}

std::vector<SceneObject*> SceneObject::ActiveObjects() {
  std::vector<SceneObject*> objects;
  World::Get().ForEachObject([&](SceneObject& object) {
    if (object.isActiveInHierarchy) objects.push_back(&object);
  });
  return objects;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  // Inactive objects are left out, so a tag found just on those gives null.
  const std::vector<SceneObject*> objects = ActiveObjects();
  const auto match = std::ranges::find(objects, tag, &SceneObject::tag);
  return match == objects.end() ? nullptr : *match;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(isActive, active) != active) World::Get().RefreshActivation({this});
}

Component& SceneObject::Attach(const ComponentType& type) {
  // The back pointers are null while the constructor runs, so it cannot use Object() or
  // GetTransform().
  Component& component = *components.emplace_back(type.make());
  component.object = this;
  component.transform = &transform;
  component.type = &type;
  return component;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  Component& component = Attach(type);
  World& world = World::Get();
  world.Refresh(component);
  world.NotifyAncestryChanged(*this);
  return component;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const Transform* at = &transform;
  // Each step looks at direct children alone: "arm/hand" finds "arm" here, then "hand" under it.
  // Among equal names the first wins, with no return to try the next.
  for (const std::string& step : Split(path, '/')) {
    const auto child = std::ranges::find(at->children, step, &Transform::Name);
    if (child == at->children.end()) return nullptr;
    at = *child;
  }
  return at->Object();
}

void SceneObject::Notify(void (Component::*hook)(Collider&), Collider& other) {
  // An index with the size read afresh survives a hook that adds components, where growth of the
  // vector would invalidate iterators.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.isLive) Guarded(name, [&] { (component.*hook)(other); });
  }
}

void SceneObject::Destroy(float delay) { World::Get().DestroyLater(*this, delay); }
void SceneObject::DestroyImmediate() { World::Get().DestroyNow(*this); }

bool SceneObject::IsDoomed() const {
  // The question climbs to the root, so a child counts as doomed as soon as an ancestor is.
  return isDoomed || isDying || (transform.parent && transform.parent->Object().IsDoomed());
}

void SceneObject::KeepAcrossLoads() {
  if (transform.parent) throw std::logic_error("only a root object can be kept across loads: '" + name + "'");
  World& world = World::Get();
  world.Relink(transform, nullptr, world.lastingScene);
}

}  // namespace engine
