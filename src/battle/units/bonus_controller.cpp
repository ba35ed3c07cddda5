/*
 * Walks a target round a closed ring of states and lets it break off to flee. `Init` builds the
 * ring and starts its first state; from then on each state's `OnDone` hands the machine to the
 * next. The in-range event raises the speed and may put a flight in between, whose end returns to
 * the interrupted state. The out-of-range event restores the speed and leaves a running flight to
 * end by itself.
 */
#include "battle/units/bonus_controller.h"

#include "battle/spawning/creeps_manager.h"
#include "battle/states/patrol_states.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

using namespace engine;

namespace {

constexpr int kFewestPoints = 3;
constexpr int kMostRandomPoints = 6;
// Caps the draws, since a sample may find no mesh: a bad spot then yields fewer points instead of
// an endless loop.
constexpr int kMostDraws = 100;
constexpr float kPointSearchRadius = 20;
constexpr float kShortestWait = 0.3f;
constexpr float kFleeTime = 3;

}  // namespace

void BonusController::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("randomPartrol", randomPartrol);
  fields("rangePartrol", rangePartrol);
  fields("fleeable", fleeable);
  fields("speedOnMove", speedOnMove);
  fields("speedOnFlee", speedOnFlee);
}

void BonusController::OnEnable() {
  Character::OnEnable();
  subscriptions.Listen(EventID::OnEnemyFleeInRange, this, &BonusController::OnEnemyFleeInRangeHandle);
  subscriptions.Listen(EventID::OnEnemyFleeOutRange, this, &BonusController::OnEnemyFleeOutRangeHandle);
}

void BonusController::Init() {
  agent->speed = speedOnMove;
  InitSchedule();
  // Needs the ring to be built already; `InitSchedule` leaves at least one state in it, so `front`
  // is valid.
  fsm.Initialize(*allStates.front());
  Enemy::Init();
}

void BonusController::InitSchedule() {
  // The machine must let go of its current state before the vector destroys it.
  fsm.Clear();
  allStates.clear();
  for (const Vec3 point : randomPartrol ? RandomPatrolPoints() : SomeMissionPoints()) {
    allStates.push_back(std::make_unique<EnemyStandingFiniteState>(*this, fsm, point));
    allStates.push_back(std::make_unique<TimerFiniteState>(*this, fsm, Random::Value() + kShortestWait));
  }
  // With no points the ring is one idle state that leads to itself, as (0 + 1) % 1 is 0.
  if (allStates.empty()) allStates.push_back(std::make_unique<CharacterFinitState>(*this, fsm));
  for (std::size_t i = 0; i < allStates.size(); ++i) {
    // Three points give six states: index 0 leads to 1, and index 5 to (5 + 1) % 6 = 0.
    allStates[i]->OnDone = [this, next = allStates[(i + 1) % allStates.size()].get()] { fsm.ChangeState(*next); };
  }
}

std::vector<Vec3> BonusController::RandomPatrolPoints() const {
  const int wanted = Random::Range(kFewestPoints, kMostRandomPoints + 1);
  std::vector<Vec3> points;
  for (int draw = 0; draw < kMostDraws && std::ssize(points) < wanted; ++draw) {
    // The upper bound is exclusive, so the factor runs from 0.2 to 1.0: a range of 20 gives
    // reaches of 4 to 20.
    const float reach = rangePartrol * static_cast<float>(Random::Range(2, 11)) * 0.1f;
    const Vec2 offset = Random::InsideUnitCircle() * reach;
    // The point on the mesh is kept: one beside it could never be reached, and the patrol would end there.
    const auto point = NavMesh::SamplePosition(Position() + Vec3(offset.x, 0, offset.y), kPointSearchRadius);
    if (point) points.push_back(*point);
  }
  return points;
}

std::vector<Vec3> BonusController::SomeMissionPoints() {
  std::vector<Vec3> points = CreepsManager::MissionPoints();
  Random::Shuffle(points);
  const int count = static_cast<int>(points.size());
  // Three points or fewer are all kept. Of five, three or four stay, so a longer list loses at
  // least one.
  if (count > kFewestPoints) points.resize(static_cast<std::size_t>(Random::Range(kFewestPoints, count)));
  return points;
}

void BonusController::OnEnemyFleeInRangeHandle(const MessageEnemyFlee& msg) {
  if (msg.self != Object() || IsDead()) return;
  agent->speed = speedOnFlee;
  FiniteState* interrupted = CurrentState();
  // A flight under way must not be replaced: the next line would destroy the running state, and
  // the new flight would return to it.
  if (!fleeable || !interrupted || interrupted == flee.get()) return;
  flee = std::make_unique<FleeFiniteState>(*this, fsm, kFleeTime, msg.target);
  flee->OnDone = [this, interrupted] { fsm.ChangeState(*interrupted); };
  fsm.ChangeState(*flee);
}

void BonusController::OnEnemyFleeOutRangeHandle(const MessageEnemyFlee& msg) {
  if (msg.self == Object() && !IsDead()) agent->speed = speedOnMove;
}
