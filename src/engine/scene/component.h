#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Fields;
class SceneObject;
class Transform;
struct ComponentType;

// The hooks that run every frame or step. A component is called only for those that its class overrides.
enum class FrameHook { FixedUpdate, Update, LateUpdate };
inline constexpr int kFrameHookCount = 3;

// A piece of behaviour on a scene object. Templates and inert scenes hold components too, but run no hook on them,
// so a constructor only sets defaults.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *object; }
  Transform& GetTransform() const { return *transform; }
  // The object's name.
  const std::string& Name() const;
  const std::string& TypeName() const;

  // Shorthands for the same calls on `Object()`.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren() const;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  // True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return isLive; }

  // Runs `routine` up to its first wait. It ends when the object is deactivated or this component is destroyed.
  // On an inactive object it logs an error and does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // Calls `action` after `delay` seconds of game time, active or not.
  void Invoke(float delay, Action action);
  void CancelInvokes() { ++invokeEpoch; }

  // Removes this component at the end of the frame.
  void Destroy();

  // Lists the fields that content sets and copies take over, and the actions that content may bind.
  virtual void Describe(Fields&) {}
  // Runs once the file that holds this component is read. Throw to report values that do not fit together.
  virtual void Validate() const {}

  // When the object first becomes active, with the fields set, whether this component is enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before this component's first frame.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}
  // Once the line from the object up to its root has changed: it or an ancestor has moved to another parent, or has
  // gained or lost a component. Only for a component that was created.
  virtual void OnAncestryChanged() {}

  // Both objects of an overlap hear of it, when at least one of the two colliders is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Scheduler;
  friend class World;
  friend class Copier;
  friend class SceneBuilder;

  SceneObject* object = nullptr;
  Transform* transform = nullptr;
  const ComponentType* type = nullptr;
  // Where this component stands in each of the world's hook lists.
  std::array<std::uint32_t, kFrameHookCount> hookSlots{};
  // A routine or timed call is void once the count has moved on from where it began.
  std::uint32_t routineEpoch = 0;
  std::uint32_t invokeEpoch = 0;
  bool isEnabled = true;
  bool isCreated = false;
  bool isLive = false;
  bool isStarted = false;
};

}  // namespace engine
