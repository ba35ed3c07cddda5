#pragma once

#include <vector>

#include "battle/messages.h"
#include "bench/driver.h"
#include "playtest/bots/thumb.h"

class Character;
class FinishManager;

// A fight that never ends, in the endless stage: a squad of a fixed size, led in circles by a finger, against enemies
// that are replaced as they fall. See docs/performance.md for how its load is held.
class Fight {
 public:
  static constexpr int kEnemies = 40;

  // What is about at one moment.
  struct Census {
    int allies = 0;
    int enemies = 0;
    // In flight, of both sides.
    int bullets = 0;
    // Still tumbling.
    int ragdolls = 0;
    int coins = 0;
  };

  Fight(Driver& driver, int allies);

  // Throws when the fight has stopped.
  void RunFrame();

  static Census TakeCensus();
  int Kills() const { return kills; }

 private:
  void SendEnemy();
  void AdjustEnemyHealth();

  engine::Application& application;
  Thumb thumb;
  std::vector<Ref<Character>> enemyPrefabs;
  // The coins in play are its children.
  Ref<FinishManager> coinPurse;
  float enemyHealth;
  int frame = 0;
  int sent = 0;
  int kills = 0;
  int killsAtAdjustment = 0;
};
