#include "quillkit/subscriptions.h"

void Subscriptions::Clear() {
  for (const auto& [eventID, listener] : events) RemoveListener(eventID, listener);
  events.clear();
  if (states) GameStateManager::OnStateChanged.Remove(*states);
  states.reset();
}
