/*
 * Reports a touched recruit as a single pickup event, with its count and weapon.
 */
#include "battle/items/interact_ally.h"

#include "engine/content/fields.h"
#include "quillkit/event_dispatcher.h"
#include "quillkit/game_state_manager.h"

void InteractAlly::Describe(engine::Fields& fields) {
  fields("unitType", unitType);
  fields("weaponType", weaponType);
  fields("count", count);
}

void InteractAlly::OnTriggerEnter(engine::Collider&) {
  // The state is checked first, so a touch outside these two states does not use up the pickup.
  if (!GameStateManager::IsIn(GameState::Play, GameState::Finishing) || std::exchange(isPickUp, true)) return;
  Object().SetActive(false);
  PostEvent(EventID::OnItemPickUp, MessageInteractItem{InteractType::Weapon, Object(), count, weaponType});
}
