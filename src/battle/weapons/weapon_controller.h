#pragma once

#include "battle/messages.h"

namespace engine {
class ParticleSystem;
}
class Character;

// A character's weapon: what it can do, its model, and its muzzle.
class WeaponController final : public engine::Component {
 public:
  AttackData attackData;

  Vec3 BulletPos() const { return (bulletTf ? *bulletTf : GetTransform()).Position(); }

  // Shows or hides the model as the attack and the reload begin.
  void OnAnimatorTriggerHandle(const MessageAnimator& msg);
  // Turns an attack into a shot for the bullet manager, or straight into a hit.
  void OnFireHandle(MessageAttack& msg);

  // For a weapon that listens on the bus, and must pick out the messages of its own character.
  void OnAnyAnimatorTriggerHandle(const MessageAnimator& msg);
  void OnAnyFireHandle(const MessageAttack& msg);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void Flash();

  Ref<Character> character;
  Ref<SceneObject> characterGameObject;
  // The model.
  Ref<SceneObject> gfx;
  Ref<engine::ParticleSystem> gunEfx;
  // The muzzle.
  Ref<Transform> bulletTf;
  // For a weapon that is thrown.
  bool hideAtAttack = false;
};
