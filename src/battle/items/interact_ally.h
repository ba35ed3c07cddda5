#pragma once

#include "battle/messages.h"
#include "battle/unit_type.h"

// A recruit who joins the squad when touched.
class InteractAlly final : public engine::Component {
 public:
  UnitType unitType = UnitType::Pickup_Ally;
  // A pistol brings a basic soldier, any other weapon its specialist.
  WeaponType weaponType = WeaponType::Pistol;
  int count = 1;

  void Describe(engine::Fields& fields) override;
  void OnEnable() override { isPickUp = false; }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool isPickUp = false;
};
