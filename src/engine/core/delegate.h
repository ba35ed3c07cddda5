#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// One subscriber of a `Delegate`. It falls silent when its target, if that is an object or component, is destroyed.
template <class... Args>
class Callback {
 public:
  // A method of `target`. Two such callbacks are equal when target and method are.
  template <class Target, class Class, class Result, class... Params>
  Callback(Target* target, Result (Class::*method)(Params...))
      : call([target, method](Args... args) { (target->*method)(args...); }), owner(OwnerOf(target)) {
    Identify(static_cast<Class*>(target), method);
  }

  // A free or static function, equal to itself.
  template <class Result, class... Params>
  Callback(Result (*function)(Params...)) : call(function) {
    Identify(nullptr, function);
  }

  // A lambda that lasts as long as `owner`, or for good without one. It equals nothing.
  Callback(Tracked* owner, std::function<void(Args...)> lambda) : call(std::move(lambda)), owner(owner) {}

  bool IsOrphan() const { return owner.Id() != 0 && !owner; }
  void operator()(Args... args) const { call(args...); }

  bool operator==(const Callback& other) const {
    return target == other.target && owner == other.owner && method == other.method && method != MethodBytes{};
  }

 private:
  using MethodBytes = std::array<char, 2 * sizeof(void*)>;

  template <class Target>
  static Ref<Tracked> OwnerOf(Target* target) {
    if constexpr (std::is_base_of_v<Tracked, Target>) return static_cast<Tracked*>(target);
    return nullptr;
  }

  template <class Pointer>
  void Identify(const void* object, Pointer pointer) {
    target = object;
    std::memcpy(method.data(), &pointer, sizeof pointer);
  }

  std::function<void(Args...)> call;
  Ref<Tracked> owner;
  const void* target = nullptr;
  MethodBytes method{};
};

// An ordered list of subscribers. A call in progress keeps the list it began with, and an exception ends it.
//   onSwitched.Add(this, &Lamp::OnSwitched);
//   onSwitched.Add(this, [this](bool isOn) { ... });
template <class... Args>
class Delegate {
 public:
  using Subscriber = Callback<Args...>;

  void Add(Subscriber subscriber) {
    List& own = Edit();
    if (own.size() == own.capacity()) std::erase_if(own, [](const Subscriber& s) { return s.IsOrphan(); });
    own.push_back(std::move(subscriber));
  }
  template <class Target, class Method>
  void Add(Target target, Method method) {
    Add(Subscriber(target, std::move(method)));
  }

  // Removes the last equal subscriber, if any.
  void Remove(const Subscriber& subscriber) {
    for (std::size_t i = Count(); i-- > 0;) {
      if (!((*list)[i] == subscriber)) continue;
      List& own = Edit();
      own.erase(own.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  template <class Target, class Method>
  void Remove(Target* target, Method method) {
    Remove(Subscriber(target, method));
  }

  void Clear() { list = nullptr; }
  std::size_t Count() const { return list ? list->size() : 0; }
  bool IsEmpty() const { return Count() == 0; }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> subscribers = list;
    if (!subscribers) return;
    for (const Subscriber& subscriber : *subscribers) {
      if (!subscriber.IsOrphan()) subscriber(args...);
    }
  }

 private:
  using List = std::vector<Subscriber>;

  List& Edit() {
    if (!list) list = std::make_shared<List>();
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
  }

  std::shared_ptr<List> list;
};

// A completion callback; may be empty.
using Action = std::function<void()>;

// Calls `callback` unless it is empty.
template <class... Params, class... Args>
void CallIfSet(const std::function<void(Params...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace engine
