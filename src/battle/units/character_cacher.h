#pragma once

#include <map>
#include <unordered_map>

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

namespace engine {
class Animator;
}
class Character;
class Unit;

// Finds the living unit behind an object or an animator, so that a hit costs a look-up and no search.
class CharacterCacher final : public engine::Component {
 public:
  static inline Static<Ref<CharacterCacher>> instance;

  // Both keep a pair that is there already.
  static void Cache(engine::Animator& anim, Character& character);
  static void Cache(SceneObject& go, Unit& unit);
  static void Forget(Ref<SceneObject> go);

  // Null for a character that is dead.
  static Ref<Character> GetCharacter(engine::Animator& anim);
  static Ref<Unit> GetUnit(Ref<SceneObject> go);
  static Ref<Unit> GetRandom();

  void DoDestroy();

  void OnCreate() override { instance = this; }
  void OnEnable() override { subscriptions.Listen(EventID::OnDeath, this, &CharacterCacher::OnDeathHandle); }
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnDeathHandle(const MessageAttack& msg) { Forget(msg.victim); }

  std::unordered_map<Ref<engine::Animator>, Ref<Character>> animCharacterDic;
  std::map<Ref<SceneObject>, Ref<Unit>> goUnitDic;
  Subscriptions subscriptions;
};
