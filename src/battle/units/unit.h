#pragma once

#include <initializer_list>

#include "battle/messages.h"
#include "battle/states/finite_state.h"
#include "battle/unit_type.h"
#include "engine/animation/name_hash.h"
#include "quillkit/subscriptions.h"

namespace engine {
class Animator;
}
class HealthController;

// A body that fights or can be destroyed: a state machine, an animator and health. Its owner calls `Init` after
// every spawn; until then it cannot be hurt.
class Unit : public engine::Component {
 public:
  static constexpr const char* DEAD_LAYER = "DeadBody";

  UnitType unitType = UnitType::None;
  // The object that this unit's animation reports come from.
  Ref<SceneObject> animGameObject;

  virtual void Init();
  virtual void TakeDamage(MessageAttack& msg);
  // The battle is over, whoever won.
  virtual void ResetAll() = 0;

  Vec3 Position() const { return GetTransform().Position(); }
  FiniteState* CurrentState() const { return fsm.CurrentState(); }

  // Without `force` the parameter only takes one damped step towards `value`.
  void SetAnimationFloat(engine::NameHash param, float value, bool force);
  void SetAnimationFloat(engine::NameHash param, int value) {
    SetAnimationFloat(param, static_cast<float>(value), true);
  }
  void SetAnimationBool(engine::NameHash param, bool value);
  void TriggerAnimation(engine::NameHash param);
  void ResetTriggerAnimation(std::initializer_list<engine::NameHash> params);
  // Weaker devices skip the blend.
  void SetLayerWeight(int layerIndex, float weight, float duration);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 protected:
  // Every enabled unit hears of every death.
  virtual void OnDeathHandle(const MessageAttack& msg) = 0;

  FiniteStateMachine fsm;
  Ref<engine::Animator> anim;
  Ref<HealthController> health;
  Subscriptions subscriptions;
};
