/*
 * Lists a card's own fields after those of `SaveData`, and resets the cards to what a new player
 * owns.
 */
#include "data/interact_data.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"

void InteractData::Describe(engine::Fields& fields) {
  SaveData::Describe(fields);
  fields("description", description);
  fields("main", main);
  fields("background", background);
  fields("unlockType", unlockType);
  fields("unlockCost", unlockCost);
  fields("useType", useType);
  fields("useCost", useCost);
  fields("interactType", interactType);
  fields("weaponType", weaponType);
  fields("value", value);
  fields("buffType", buffType);
}

void InteractsAsset::ResetData() {
  // The base goes first, so that the values set in the loop are the ones that stand.
  BaseAsset::ResetData();
  for (const Asset<InteractData>& card : list) {
    card->isUnlocked = card->unlockType == UnlockType::None;
    // A locked card counts -1, not 0: one with `UnlockType::Ads` ends locked at -1, one with
    // `None` unlocked at 1.
    card->count = card->isUnlocked ? 1 : -1;
    engine::Log::Info("{} unlock {} {}", card->name, engine::NameOf(card->unlockType), card->unlockCost);
  }
}
