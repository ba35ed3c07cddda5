#pragma once

#include <concepts>
#include <typeinfo>

// The poster's own object, lent to the listeners for the length of a post. It converts to a reference to that very
// class, so a listener simply declares the parameter it expects; any other class throws `std::bad_cast`.
class Payload {
 public:
  Payload() = default;

  template <class T>
  requires(!std::same_as<std::remove_cvref_t<T>, Payload>) Payload(T&& value)
      : value(const_cast<std::remove_cvref_t<T>*>(&value)), type(&typeid(T)) {}

  bool IsEmpty() const { return value == nullptr; }

  template <class T>
  T& As() const {
    if (*type != typeid(T)) throw std::bad_cast();
    return *static_cast<T*>(value);
  }

  template <class T>
  operator T&() const {
    return As<T>();
  }

 private:
  void* value = nullptr;
  const std::type_info* type = &typeid(void);
};
