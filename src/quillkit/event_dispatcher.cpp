/*
 * Each tier maps an event's number to its delegate, and a post walks the tiers in order. Events
 * are told apart by number alone, so equal values from two enumerations reach the same listeners.
 * The free functions forward to the single bus.
 */
#include "quillkit/event_dispatcher.h"

void EventDispatcher::RegisterListener(EventKey eventID, EventListener callback, DispatcherType eventType) {
  const auto tier = static_cast<std::size_t>(eventType);
  // A tier outside the array is ignored.
  if (tier < tiers.size()) tiers[tier][eventID.value].Add(std::move(callback));
}

void EventDispatcher::PostEvent(EventKey eventID, Payload param) {
  for (auto& tier : tiers) {
    const auto entry = tier.find(eventID.value);
    if (entry == tier.end()) continue;
    // Removal leaves an emptied delegate in the map, and it is dropped here at the next post. A
    // listener can thus remove itself without destroying the delegate that is calling it.
    if (entry->second.IsEmpty()) {
      tier.erase(entry);
    } else {
      entry->second(param);
    }
  }
}

void EventDispatcher::RemoveListener(EventKey eventID, const EventListener& callback) {
  for (auto& tier : tiers) {
    if (const auto entry = tier.find(eventID.value); entry != tier.end()) entry->second.Remove(callback);
  }
}

void EventDispatcher::ClearAllListener() {
  for (auto& tier : tiers) tier.clear();
}

void EventDispatcherExtension::RegisterListener(EventKey eventID, EventListener callback, DispatcherType eventType) {
  if (const auto bus = EventDispatcher::Instance()) bus->RegisterListener(eventID, std::move(callback), eventType);
}

void EventDispatcherExtension::RemoveListener(EventKey eventID, const EventListener& callback) {
  // Without a bus there is nothing to remove.
  if (const auto bus = EventDispatcher::Existing()) bus->RemoveListener(eventID, callback);
}

void EventDispatcherExtension::PostEvent(EventKey eventID, Payload param) {
  if (const auto bus = EventDispatcher::Instance()) bus->PostEvent(eventID, param);
}
