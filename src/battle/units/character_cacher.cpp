/*
 * Keeps two look-ups, from objects to units and from animators to characters. `Unit::Init` and
 * `Character::Init` fill them; a death or a disabled unit removes the object's entry, while a dead
 * character's entry goes when it is next asked for.
 */
#include "battle/units/character_cacher.h"

#include "battle/units/character.h"
#include "engine/animation/animator.h"

void CharacterCacher::Cache(engine::Animator& anim, Character& character) {
  // Indexing creates an empty entry for a new animator, which the next line fills.
  Ref<Character>& cached = instance->animCharacterDic[anim];
  if (!cached) cached = character;
}

void CharacterCacher::Cache(SceneObject& go, Unit& unit) { instance->goUnitDic.emplace(go, unit); }

void CharacterCacher::Forget(Ref<SceneObject> go) {
  // A unit may be disabled after the cacher is gone.
  if (instance) instance->goUnitDic.erase(go);
}

Ref<Character> CharacterCacher::GetCharacter(engine::Animator& anim) {
  auto& characters = instance->animCharacterDic;
  const auto entry = characters.find(anim);
  if (entry == characters.end()) return nullptr;
  if (entry->second && !entry->second->IsDead()) return entry->second;
  characters.erase(entry);
  return nullptr;
}

Ref<Unit> CharacterCacher::GetUnit(Ref<SceneObject> go) {
  const auto entry = instance->goUnitDic.find(go);
  return entry == instance->goUnitDic.end() ? nullptr : entry->second;
}

Ref<Unit> CharacterCacher::GetRandom() {
  const auto& units = instance->goUnitDic;
  if (units.empty()) return nullptr;
  // The exclusive upper bound keeps the step short of `end`.
  return std::next(units.begin(), engine::Random::Range(0, static_cast<int>(units.size())))->second;
}

void CharacterCacher::DoDestroy() {
  animCharacterDic.clear();
  goUnitDic.clear();
}
