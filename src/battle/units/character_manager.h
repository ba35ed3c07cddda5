#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

// Weapons and bullets never call their victims: they post attacks, and this delivers each to the unit that it hit.
class CharacterManager final : public engine::Component {
 public:
  // Acts as if the card with this id had been taken.
  void AddAlly(const std::string& id);

  void Describe(engine::Fields& fields) override;
  void OnEnable() override { subscriptions.Listen(EventID::OnAttack, this, &CharacterManager::OnAttackHandle); }
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnAttackHandle(MessageAttack& msg);

  Subscriptions subscriptions;
};
