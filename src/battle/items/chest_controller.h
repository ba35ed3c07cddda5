#pragma once

#include <memory>

#include "battle/units/unit.h"

// A unit that only stands there: it sheds a coin for every hit, and opens when its health is gone.
class ChestController final : public Unit {
 public:
  void Init() override;
  void ResetAll() override {}
  // Rattles the chest when it is the victim.
  void OnTakeDamageHandle(const MessageAttack& msg);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDeathHandle(const MessageAttack& msg) override;

  std::unique_ptr<FiniteState> idleState;
  std::unique_ptr<FiniteState> hitState;
  std::unique_ptr<FiniteState> deathState;
};
