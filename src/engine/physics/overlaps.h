#pragma once

#include <array>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The enabled colliders, and which of them each trigger touches. A trigger searches the trees of the layers that it
// meets; only layers that somebody searches have a tree, and flying colliders are in none.
class Overlaps {
 public:
  // One spell of a collider being enabled. It lapses when the collider is disabled, however briefly.
  struct Handle {
    int slot;
    std::uint64_t serial;
  };

  // A trigger and what it touches, `fraction` of the way along a sweep.
  struct Contact {
    Handle seeker;
    Handle other;
    float fraction = 0;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);

  // Catches up with the transforms and layers, and reports the entries and exits of the triggers that do not fly.
  void Step();

  // Adds to `entries` what a flying collider would enter along `move`, and notes what it has left.
  void Sweep(const Collider& collider, Vec3 move, std::vector<Contact>& entries);
  void ReportExits();
  // Does nothing when a handler has meanwhile disabled either side or parted their layers.
  void ReportEntry(const Contact& contact);

  template <class Visit>
  void ForEachOn(LayerMask layers, Visit visit) const {
    for (const Proxy& proxy : proxies) {
      if (proxy.collider && layers.Has(proxy.object->layer)) visit(*proxy.collider);
    }
  }

 private:
  struct Proxy {
    // Null in a free slot.
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    std::uint64_t serial = 0;
    // Tells a search whether its seeker touched this before, and whether it still does.
    std::uint64_t mark = 0;
    Shape shape;
    bool isTrigger = false;
    bool isFlying = false;
    Layer layer;
    btDbvtNode* leaf = nullptr;
    std::vector<Handle> touching;
  };

  bool IsCurrent(Handle handle) const { return proxies[handle.slot].serial == handle.serial; }
  void RefreshAll();
  void Refresh(int slot);
  void Uproot(Proxy& proxy);
  template <class Test>
  void Search(int slot, const btDbvtVolume& bounds, Test firstTouch, std::vector<Contact>& entries);
  void Tell(const Contact& contact, void (Component::*hook)(Collider&));

  std::vector<Proxy> proxies;
  std::vector<int> freeSlots;
  std::array<btDbvt, 32> trees;
  LayerMask searchedLayers;
  std::uint64_t lastSerial = 0;
  std::uint64_t lastMark = 0;
  std::vector<Contact> stepEntries;
  std::vector<Contact> exits;
  std::vector<const btDbvtNode*> stack;
};

}  // namespace engine
