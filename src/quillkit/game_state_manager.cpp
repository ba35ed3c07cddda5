#include "quillkit/game_state_manager.h"

#include "engine/content/fields.h"

void GameStateManager::Idle(StateData data, bool force) {
  if (force) None(stateChangedData.Value());
  Request(GameState::Idle, std::move(data));
}

void GameStateManager::Describe(engine::Fields& fields) {
  fields("lastState", lastState);
  fields("current", current);
  fields.Action("Play", [] { Play(); });
}

void GameStateManager::Request(GameState state, StateData data) {
  stateChangedData = data;
  if (!instance) return;
  const GameState last = instance->lastState = std::exchange(instance->current, state);
  if (state != last) OnStateChanged(state, last, data);
}
