#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

// Characters notice each other through trigger spheres, whose layers decide what can enter them. A sensor only turns
// entries and exits into events; the listeners decide.

namespace engine {
class SphereCollider;
}
class Character;

// A sensor that is sized by its character's weapon, and is dark until that character is in play.
class WeaponSensor : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual float RadiusFor(float attackRange) const = 0;

  Ref<Character> character;
  Ref<engine::SphereCollider> coli;
  Subscriptions subscriptions;

 private:
  void OnInitHandle(SceneObject& unit);
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
};

// Tells one ally which enemies are within its own reach.
class InteractRadaAttack final : public WeaponSensor {
 public:
  void OnTriggerEnter(engine::Collider& other) override { Report(EventID::OnAttackInRange, other); }
  void OnTriggerExit(engine::Collider& other) override { Report(EventID::OnAttackOutRange, other); }

 private:
  float RadiusFor(float attackRange) const override { return attackRange; }
  void Report(EventID event, engine::Collider& other);
};

// Reports, once, that its creep has come near the squad. A death arms it again.
class InteractRadaChase final : public WeaponSensor {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  float RadiusFor(float attackRange) const override { return std::max(2 * attackRange, minRangeChase); }
  void OnDeathHandle(const MessageAttack& msg);

  float minRangeChase = 10;
};

// Tells a bonus target that something is close, in any state of the game.
class InteractRadaFlee final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& other) override { Report(EventID::OnEnemyFleeInRange, other); }
  void OnTriggerExit(engine::Collider& other) override { Report(EventID::OnEnemyFleeOutRange, other); }

 private:
  void Report(EventID event, engine::Collider& other);

  Ref<Character> controller;
};

// The squad's shared radar.
class InteractRadaTeamAttack final : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { Report(EventID::OnAttackTeamInRange, other); }
  void OnTriggerExit(engine::Collider& other) override { Report(EventID::OnAttackTeamOutRange, other); }

 private:
  static void Report(EventID event, engine::Collider& other);
};
