/*
 * Sets the effect from the buff's present state on enabling, then follows the start and end
 * messages that carry its id.
 */
#include "battle/buffs/buff_controller.h"

#include "battle/buffs/buff_manager.h"
#include "engine/content/fields.h"

void BuffController::Describe(engine::Fields& fields) {
  fields("particle", particle).Required();
  fields("eventId", eventId).Required();
}

void BuffController::OnEnable() {
  subscriptions.Listen(EventID::OnBuffActive, this, &BuffController::OnBuffActiveHandle);
  subscriptions.Listen(EventID::OnBuffDeActive, this, &BuffController::OnBuffDeActiveHandle);
  // A unit enabled in mid-buff has missed the start message, so it asks the manager.
  if (BuffManager::instance) particle->SetActive(BuffManager::IsActive(eventId));
}

void BuffController::OnBuffActiveHandle(const MessageBuff& msg) {
  // A start is ignored in `Complete`, but an end is obeyed in any state.
  if (msg.eventID == eventId && !GameStateManager::IsIn(GameState::Complete)) particle->SetActive(true);
}

void BuffController::OnBuffDeActiveHandle(const MessageBuff& msg) {
  if (msg.eventID == eventId) particle->SetActive(false);
}
