/*
 * Delivers each posted attack to its victim's unit, and turns a card id into the event that
 * selecting the card would post.
 */
#include "battle/units/character_manager.h"

#include "battle/units/character_cacher.h"
#include "battle/units/unit.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"

void CharacterManager::Describe(engine::Fields& fields) { fields.ActionWith("AddAlly", &CharacterManager::AddAlly); }

void CharacterManager::OnAttackHandle(MessageAttack& msg) {
  // A victim that has died or gone back to the pool is no longer found, and the blow is dropped.
  if (const Ref<Unit> victim = CharacterCacher::GetUnit(msg.victim)) victim->TakeDamage(msg);
}

void CharacterManager::AddAlly(const std::string& id) {
  const auto card = DataManager::InteractsAsset ? DataManager::InteractsAsset->GetById(id) : nullptr;
  if (!card) return;
  PostEvent(EventID::OnUISkillSelect,
            MessageInteractItem{card->interactType, Object(), card->value, card->weaponType, card->buffType});
}
