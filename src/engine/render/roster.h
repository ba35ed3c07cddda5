#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/service.h"

namespace engine {

// The components of one class that take part in drawing. Joining and leaving take constant time, and the order
// depends only on the order of those calls. `T` keeps its place in `rosterSlot`, which is -1 outside.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    if (member.rosterSlot >= 0) return;
    std::vector<T*>& all = Service<Roster>().members;
    member.rosterSlot = static_cast<int>(all.size());
    all.push_back(&member);
  }

  static void Leave(T& member) {
    if (member.rosterSlot < 0) return;
    std::vector<T*>& all = Service<Roster>().members;
    all[member.rosterSlot] = all.back();
    all.back()->rosterSlot = member.rosterSlot;
    all.pop_back();
    member.rosterSlot = -1;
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
  std::vector<T*> members;
};

}  // namespace engine
