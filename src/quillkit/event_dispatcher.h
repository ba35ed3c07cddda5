#pragma once

#include <array>
#include <unordered_map>

#include "quillkit/lazy_singleton.h"
#include "quillkit/payload.h"

// The tiers of listeners, in the order they are called.
enum class DispatcherType { Early, Normal, Late };

// An event's number, made from the game's own enumeration.
struct EventKey {
  EventKey(int value) : value(value) {}
  template <class Enum>
  requires std::is_enum_v<Enum> EventKey(Enum id) : value(static_cast<int>(id)) {}

  int value;
};

// A method that takes the event's payload class, or a `Payload` when it ignores it: `{this, &Wave::OnDeathHandle}`.
using EventListener = engine::Callback<Payload>;

// The publish/subscribe bus. A post calls the listeners at once, tier by tier, in order of registration.
class EventDispatcher final : public LazySingleton<EventDispatcher> {
 public:
  void RegisterListener(EventKey eventID, EventListener callback, DispatcherType eventType = DispatcherType::Normal);
  void PostEvent(EventKey eventID, Payload param = {});
  // From every tier.
  void RemoveListener(EventKey eventID, const EventListener& callback);
  void ClearAllListener();

 private:
  std::array<std::unordered_map<int, Delegate<Payload>>, 3> tiers;
};

// The bus without the ceremony. These do nothing once it has been destroyed.
inline namespace EventDispatcherExtension {
void RegisterListener(EventKey eventID, EventListener callback, DispatcherType eventType = DispatcherType::Normal);
void RemoveListener(EventKey eventID, const EventListener& callback);
void PostEvent(EventKey eventID, Payload param = {});
}  // namespace EventDispatcherExtension
