#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

// What an event hands to a bound action.
using ActionArgument = std::variant<std::monostate, bool, double, std::string>;

// An action that content bound to an event.
struct BoundAction {
  using Call = std::function<void(Tracked& target, const ActionArgument&)>;

  Ref<Tracked> target;
  std::shared_ptr<const Call> call;
  // The content's own argument; without one the action gets the event's.
  ActionArgument argument;
};

namespace detail {
template <class T>
ActionArgument ToArgument(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    return {};
  }
}
inline ActionArgument ToArgument() { return {}; }

void CallBoundActions(std::vector<BoundAction> actions, const ActionArgument& argument);
}  // namespace detail

// A delegate of at most one argument that content can bind actions to, as a field:
//   "onClick": [{"target": "Gate", "call": "Door.Open"},
//               {"call": "SetActive", "with": false}]
// The target defaults to the own object. The bound actions run first, then the subscribers. Copies take over
// only the bound actions.
template <class... Args>
class Event : public Delegate<Args...> {
 public:
  std::vector<BoundAction> boundActions;

  void operator()(Args... args) const {
    const Delegate<Args...> subscribers = *this;
    if (!boundActions.empty()) detail::CallBoundActions(boundActions, detail::ToArgument(args...));
    subscribers(args...);
  }

  // Drops the bound actions and the subscribers.
  void Clear() {
    boundActions.clear();
    Delegate<Args...>::Clear();
  }

  // Makes `lambda` the only listener.
  void Set(Tracked* owner, std::function<void(Args...)> lambda) {
    Clear();
    this->Add(owner, std::move(lambda));
  }
};

}  // namespace engine
