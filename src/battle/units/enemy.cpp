/*
 * Puts enemies on their layer, walks them by the navigation agent and computes how endless rounds
 * scale their strength.
 */
#include "battle/units/enemy.h"

#include "battle/spawning/creeps_manager.h"
#include "battle/units/animator_parameters.h"
#include "data/data_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "match/game_mode_manager.h"

using namespace engine;

namespace {

// Leaves room to multiply by health or damage without reaching infinity.
constexpr double kGreatestFactor = 1e20;

}  // namespace

void Enemy::Init() {
  Object().layer = Layer::Named(ENEMY_LAYER);
  Character::Init();
}

void Enemy::GoToPoint(Vec3 destination) {
  if (!agent->IsEnabled()) return;
  agent->isStopped = false;
  agent->SetDestination(destination);
  // Falls towards 0 near the goal: 1.2 left, a stopping distance of 1 and a speed of 2 give 0.4.
  SetAnimationFloat(Param::kSpeed, Clamp01((agent->RemainingDistance() - agent->stoppingDistance) * agent->speed),
                    false);
}

void Enemy::StopMove() {
  Character::StopMove();
  if (agent->IsEnabled()) agent->isStopped = true;
  // The integer overload forces the value, so the walk ends without damping.
  SetAnimationFloat(Param::kSpeed, 0);
}

float EndlessFactor(float base) {
  if (GameModeManager::GameMode() != StageMode::Endless) return 1;
  // Whole rounds count: checkpoint 25 with 10 waves gives 2, so a base of 1.5 yields 2.25. The
  // `max` prevents division by zero.
  const int rounds = DataManager::UserData()->endlessCheckpoint / std::max(1, CreepsManager::TotalWaves());
  return static_cast<float>(std::min(std::pow(base, rounds), kGreatestFactor));
}
