#pragma once

#include "battle/units/character.h"

// What creeps and bonus targets share: their side, and a way of walking.
class Enemy : public Character {
 public:
  void Init() override;
  void GoToPoint(Vec3 destination) override;
  void StopMove() override;
};

// What a strength that grows by `base` with every round of the endless stage's waves has grown to; 1 in any other
// stage.
float EndlessFactor(float base);
