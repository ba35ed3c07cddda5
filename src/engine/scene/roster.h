#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Roster;

// A base of `T` that keeps its place in `Roster<T>`.
template <class T>
class RosterMember {
 public:
  // -1 outside the roster.
  int RosterSlot() const { return rosterSlot; }

 private:
  friend class Roster<T>;

  int rosterSlot = -1;
};

// The components of one class that a system works on. Joining and leaving take constant time, and the order depends
// only on the order of those calls.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    if (SlotOf(member) >= 0) return;
    std::vector<T*>& all = Service<Roster>().members;
    SlotOf(member) = static_cast<int>(all.size());
    all.push_back(&member);
  }

  static void Leave(T& member) {
    if (SlotOf(member) < 0) return;
    std::vector<T*>& all = Service<Roster>().members;
    all[SlotOf(member)] = all.back();
    SlotOf(*all.back()) = SlotOf(member);
    all.pop_back();
    SlotOf(member) = -1;
  }

  // Valid until one joins or leaves.
  static std::span<T* const> All() { return Service<Roster>().members; }

  // A snapshot in rising order of `key`.
  template <class Key>
  static std::vector<T*> Sorted(Key key) {
    std::vector<T*> sorted = Service<Roster>().members;
    std::ranges::sort(sorted, {}, key);
    return sorted;
  }

 private:
  static int& SlotOf(RosterMember<T>& member) { return member.rosterSlot; }

  std::vector<T*> members;
};

// The base of a component `T` that is in `Roster<T>` while it is enabled. An override of either hook calls this one.
template <class T, class Base = Component>
class Rostered : public Base, public RosterMember<T> {
 public:
  void OnEnable() override {
    Base::OnEnable();
    Roster<T>::Join(static_cast<T&>(*this));
  }

  void OnDisable() override {
    Roster<T>::Leave(static_cast<T&>(*this));
    Base::OnDisable();
  }
};

}  // namespace engine
