#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Puts every `Static` back to its first value. The application does so when it starts and when it ends.
void ResetStatics();

namespace detail {
void OnResetStatics(std::function<void()> reset);
}

// A static variable that lasts for one application, used like the plain `T`:
//   static inline Static<Ref<Scoreboard>> instance;
//   static inline Static<int> score{-1};
// Only for variables with static storage.
template <class T>
class Static {
 public:
  Static() : Static(T{}) {}
  explicit Static(T first) : value(first) {
    detail::OnResetStatics([this, first] { value = first; });
  }
  Static(const Static&) = delete;
  Static& operator=(const Static& other) { return *this = other.value; }
  Static& operator=(T next) {
    value = next;
    return *this;
  }
  operator T&() { return value; }
  T& Get() { return value; }

 private:
  T value;
};

template <class T>
requires std::is_class_v<T>
class Static<T> : public T {
 public:
  Static() {
    detail::OnResetStatics([this] { Value() = T{}; });
  }
  explicit Static(T first) : T(first) {
    detail::OnResetStatics([this, first] { Value() = first; });
  }
  Static(const Static&) = delete;
  template <class U>
  Static& operator=(U&& next) {
    Value() = std::forward<U>(next);
    return *this;
  }
  T& Value() { return *this; }
};

}  // namespace engine
