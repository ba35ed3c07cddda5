#pragma once

#include "battle/event_id.h"
#include "battle/interact_type.h"
#include "battle/weapon_type.h"
#include "data/base_asset.h"

namespace engine {
class Picture;
}

// One card of the card pick.
struct InteractData : SaveData {
  std::string description;
  Asset<engine::Picture> main;
  Asset<engine::Picture> background;
  UnlockType unlockType = UnlockType::None;
  int unlockCost = 0;
  UnlockType useType = UnlockType::Ads;
  int useCost = 0;
  // What the card grants: `value` coins, `value` soldiers with `weaponType`, or the buff `buffType`.
  InteractType interactType = InteractType::Cash;
  WeaponType weaponType = WeaponType::Melee;
  int value = 0;
  EventID buffType = EventID::None;

  void Describe(engine::Fields& fields);
};

class InteractsAsset final : public BaseAsset<InteractData> {
 public:
  // Leaves the player one of each card that needs no unlocking.
  void ResetData() override;
};

// A card that belongs to no catalog and has no save state.
struct SkillData {
  std::string name;
  std::string description;
  int unlockCost = 0;
  UnlockType unlockType = UnlockType::Ads;
  InteractType interactType = InteractType::Cash;
  int unlocked = 0;
  WeaponType weaponType = WeaponType::Melee;
  int value = 0;
  EventID buffType = EventID::None;
  Asset<engine::Picture> spriteRare;
  Asset<engine::Picture> spriteContent;
};
