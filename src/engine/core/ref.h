#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace engine {

template <class T>
class Ref;

// Something that a `Ref` can point at: scene objects and components.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  // Never reused, and rising in order of creation.
  int InstanceId() const { return static_cast<int>(generation); }

  // False from destruction until the memory is freed at the end of the frame.
  bool IsAlive() const { return generations[slot] == generation; }

 private:
  template <class T>
  friend class Ref;
  friend class World;

  // Makes every `Ref` to this read as null.
  void Untrack();

  // The generation that holds each slot. Slot 0 is held by nobody and serves the null `Ref`.
  static std::uint32_t* generations;

  std::uint32_t slot;
  std::uint32_t generation;
};

class NullReference : public std::logic_error {
 public:
  using logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference();

// Points at an object or component without owning it, and reads as null once the target is destroyed.
// Comparing and hashing go by identity, so a `Ref` stays a valid key after its target is gone;
// they order by creation, never by address.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (!target) return;
    slot = static_cast<const Tracked*>(target)->slot;
    generation = static_cast<const Tracked*>(target)->generation;
  }
  template <class U>
  requires std::is_base_of_v<Tracked, U> && std::convertible_to<U*, T*> Ref(U& target)
      : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target(other.Get()), slot(other.slot), generation(other.generation) {}

  T* Get() const { return Tracked::generations[slot] == generation ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* alive = Get();
    if (!alive) ThrowNullReference();
    return alive;
  }

  // The target's instance id, also after it is gone; 0 for a `Ref` that was never set.
  int Id() const { return static_cast<int>(generation); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.generation == b.generation; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend auto operator<=>(const Ref& a, const Ref& b) { return a.generation <=> b.generation; }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return static_cast<std::size_t>(ref.Id()); }
};
