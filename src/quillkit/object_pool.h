#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"

NAMED_ENUM(StartupPoolMode, Awake, Start, CallManually);

struct StartupPool {
  int size = 0;
  Ref<SceneObject> prefab;

  void Describe(engine::Fields& fields);
};

// Keeps idle copies of templates, inactive under its own object, so that spawning reuses before it makes.
// Every operation takes an object, or any component in its place. A copy that is destroyed, or about to be, is gone.
class ObjectPool final : public engine::Component {
 public:
  // An object, given as itself or by one of its components; may be null.
  struct Handle : Ref<SceneObject> {
    Handle(SceneObject& object) : Ref(object) {}
    Handle(const engine::Component& component) : Ref(component.Object()) {}
    template <class T>
    Handle(const Ref<T>& ref) : Ref(ref ? Handle(*ref) : Ref()) {}
  };
  using Objects = std::vector<Ref<SceneObject>>;

  // Made on first use.
  static ObjectPool& Instance();

  static void CreateStartupPools();
  // Does nothing for a template that is missing or has a pool already.
  static void CreatePool(Handle prefab, int initialPoolSize = 0);

  // An active copy with this local pose and scale 1. Without a pool for the template, the copy is untracked.
  template <class T>
  static T& Spawn(const Ref<T>& prefab, Ref<Transform> parent = nullptr, Vec3 position = engine::kZero,
                  Quat rotation = engine::kNoRotation) {
    return As<T>(Instance().SpawnCopy(*Handle(prefab), parent, {position, rotation}));
  }
  template <class T>
  static T& Spawn(const Ref<T>& prefab, Vec3 position, Quat rotation = engine::kNoRotation) {
    return Spawn(prefab, nullptr, position, rotation);
  }

  // Returns a tracked copy to its pool, and destroys anything else.
  static void Recycle(Handle obj);
  static void RecycleAll(Handle prefab);
  static void RecycleAll();

  static bool IsSpawned(Handle obj);
  static int CountPooled(Handle prefab) { return static_cast<int>(Pooled(prefab).size()); }
  static int CountSpawned(Handle prefab) { return static_cast<int>(Spawned(prefab).size()); }
  static int CountAllPooled();

  // Both append to `list`.
  template <class T>
  static std::vector<Ref<T>> GetPooled(const Ref<T>& prefab, std::vector<Ref<T>> list = {}) {
    for (const Ref<SceneObject>& copy : Pooled(prefab)) list.emplace_back(As<T>(*copy));
    return list;
  }
  template <class T>
  static std::vector<Ref<T>> GetSpawned(const Ref<T>& prefab, std::vector<Ref<T>> list = {}) {
    for (const Ref<SceneObject>& copy : Spawned(prefab)) list.emplace_back(As<T>(*copy));
    return list;
  }

  // The idle copies whose name contains `name`.
  static Objects GetPooledByName(const std::string& name);
  // A moment later, destroys those copies and drops the pools of the templates whose name contains `name`.
  static void RemovePooledByName(std::string name);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  template <class T>
  static T& As(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      return *object.GetComponent<T>();
    }
  }

  static Objects Pooled(Handle prefab);
  static Objects Spawned(Handle prefab);

  SceneObject& SpawnCopy(SceneObject& prefab, Ref<Transform> parent, const engine::Pose& pose);
  SceneObject& MakeIdleCopy(SceneObject& prefab);
  void ForgetGoneCopies();
  engine::Routine DoRemovePooledByName(std::string name);

  static inline Static<Ref<ObjectPool>> _instance;

  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;
  bool startupPoolsCreated = false;
  // The queue of idle copies of each template.
  std::map<Ref<SceneObject>, std::deque<Ref<SceneObject>>> pooledObjects;
  // The template of each tracked live copy.
  std::map<Ref<SceneObject>, Ref<SceneObject>> spawnedObjects;
};
