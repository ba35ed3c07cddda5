#pragma once

#include <optional>
#include <vector>

#include "quillkit/event_dispatcher.h"
#include "quillkit/game_state_manager.h"

// What a component listens to while it is enabled: filled in `OnEnable`, and dropped all at once in `OnDisable`.
class Subscriptions {
 public:
  template <class Target, class Method>
  void Listen(EventKey eventID, Target* target, Method method, DispatcherType tier = DispatcherType::Normal) {
    RegisterListener(eventID, events.emplace_back(eventID, EventListener(target, method)).second, tier);
  }

  template <class Target, class Method>
  void ListenToStates(Target* target, Method method) {
    GameStateManager::OnStateChanged.Add(states.emplace(target, method));
  }

  void Clear();

 private:
  std::vector<std::pair<EventKey, EventListener>> events;
  std::optional<StateDelegate::Subscriber> states;
};
