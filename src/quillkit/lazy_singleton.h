#pragma once

#include "engine/prelude.h"

// A scene-wide component `T` that makes itself on first use, and never again once it has been destroyed.
template <class T, bool kKeptAcrossLoads = false>
class LazySingleton : public engine::Component {
 public:
  static Ref<T> Instance() {
    if (singletonDestroyed) {
      engine::Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
      return nullptr;
    }
    if (!instance) {
      SceneObject& object = SceneObject::Create(engine::ComponentType::Of<T>().name);
      if (kKeptAcrossLoads) object.KeepAcrossLoads();
      object.AddComponent<T>();
    }
    return instance;
  }

  // Neither makes it nor warns.
  static Ref<T> Existing() { return instance; }

  void OnCreate() override {
    if (instance) {
      Destroy();
    } else if (!singletonDestroyed) {
      instance = static_cast<T*>(this);
    }
  }

  void OnDestroy() override {
    if (instance.Get() != this) return;
    singletonDestroyed = true;
    instance = nullptr;
  }

 private:
  static inline Static<bool> singletonDestroyed;
  static inline Static<Ref<T>> instance;
};

template <class T>
using PersistentLazySingleton = LazySingleton<T, true>;
