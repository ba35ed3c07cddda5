#pragma once

#include "battle/units/enemy.h"

// A target that does not fight: it walks a loop of points, runs from the squad, and sheds coins when hit.
class BonusController final : public Enemy {
 public:
  void Init() override;

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

 private:
  void OnEnemyFleeInRangeHandle(const MessageEnemyFlee& msg);
  void OnEnemyFleeOutRangeHandle(const MessageEnemyFlee& msg);

  void InitSchedule();
  std::vector<Vec3> RandomPatrolPoints() const;
  static std::vector<Vec3> SomeMissionPoints();

  // Whether it patrols around where it was spawned, or between the stage's mission points.
  bool randomPartrol = false;
  float rangePartrol = 20;
  bool fleeable = true;
  float speedOnMove = 2;
  float speedOnFlee = 4;

  // The patrol: each state leads to the next, and the last to the first.
  std::vector<std::unique_ptr<FiniteState>> allStates;
  // The latest flight, running or not.
  std::unique_ptr<FiniteState> flee;
};
