#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

struct Scene;

// A named thing in a scene: a transform, children and components.
class SceneObject final : public Tracked {
 public:
  // An empty active object, under `parent` or else at the root of the active scene.
  static SceneObject& Create(std::string name, Ref<Transform> parent = nullptr);

  // Among active objects, in scene order.
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindComponent();

  std::string name;
  std::string tag;
  Layer layer;

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }

  // The object's own flag.
  bool IsActive() const { return isActive; }
  // Whether it and all its ancestors are active, in a loaded scene. Never true of a template.
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
  }
  Component& AddComponent(const ComponentType& type);

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  T& GetOrAddComponent();
  // Depth first, this object included, inactive ones too.
  template <class T>
  Ref<T> GetComponentInChildren() const;
  // Depth first, this object included.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // Nearest first, this object included.
  template <class T>
  Ref<T> GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The descendant at a path of names such as "Body/Weapon", or null.
  Ref<SceneObject> FindChild(std::string_view path) const;

  // Calls `hook` on every enabled component. An exception ends only the call it came from.
  void Notify(void (Component::*hook)(Collider&), Collider& other);

  // Destroys the object and its descendants at the end of the frame, `delay` seconds of game time from now.
  void Destroy(float delay = 0);
  // Every `Ref` reads null from here on; the memory lasts until the end of the frame.
  void DestroyImmediate();
  // Whether it will be gone when this frame ends.
  bool IsDoomed() const;

  // Moves a root object out of its scene, so that no unloading takes it.
  void KeepAcrossLoads();

 private:
  friend class World;
  friend class Transform;
  friend class Copier;
  friend class SceneBuilder;

  SceneObject();

  // Adds a component and runs no hook on it.
  Component& Attach(const ComponentType& type);

  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool includeInactive) const;

  static std::vector<SceneObject*> ActiveObjects();

  Transform transform;
  std::vector<std::unique_ptr<Component>> components;
  // Set on roots only.
  Scene* scene = nullptr;
  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isDoomed = false;
  bool isDying = false;
};

// A copy of `original` and its descendants, named "<name>(Clone)", under `parent` or else at the root of the active
// scene. It keeps the original's local pose. References inside the original point into the copy.
SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent = nullptr);
// The same, given this world pose before any hook runs.
SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent, const Pose& worldPose);

template <class T>
Ref<T> SceneObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) return const_cast<Transform*>(&transform);
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& SceneObject::GetOrAddComponent() {
  const Ref<T> existing = GetComponent<T>();
  return existing ? *existing : AddComponent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren() const {
  if (const Ref<T> own = GetComponent<T>()) return own;
  for (const Transform* child : transform.children) {
    if (const Ref<T> match = child->Object().GetComponentInChildren<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  Collect(found, includeInactive);
  return found;
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
  }
  for (const Transform* child : transform.children) {
    if (includeInactive || child->Object().isActive) child->Object().Collect(found, includeInactive);
  }
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  if (const Ref<T> own = GetComponent<T>()) return own;
  return transform.parent ? transform.parent->Object().GetComponentInParent<T>() : nullptr;
}

template <class T>
Ref<T> SceneObject::FindComponent() {
  for (const SceneObject* object : ActiveObjects()) {
    if (const Ref<T> match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Component::GetComponent() const {
  return object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren() const {
  return object->GetComponentInChildren<T>();
}

}  // namespace engine
