/*
 * Drives a chest through idle, hit and death states. A hit plays for `kHitTime` and returns to
 * idle through `OnDone`, which `OnCreate` connects, while death sets up no way back. Each enabling
 * schedules `Init`, which puts the chest into idle.
 */
#include "battle/items/chest_controller.h"

#include "battle/states/reaction_states.h"

using namespace engine;

namespace {

constexpr float kInitDelay = 0.2f;
constexpr float kHitTime = 1;

using ChestIdleState = UnitFinitState;

class ChestHitState final : public TriggeringState<UnitFinitState> {
 public:
  ChestHitState(Unit& chest, FiniteStateMachine& machine, float totalTime)
      : TriggeringState(Param::kProcess, chest, machine), timer{totalTime} {}

  void Enter(Payload data) override {
    // One state object serves every hit, so the countdown has to start afresh on each entry.
    timer.Restart();
    TriggeringState::Enter(data);
  }

  void DoUpdate() override {
    if (timer.Advance()) CallIfSet(OnDone);
  }

 private:
  Countdown timer;
};

// Has no timer, so the chest stays in this state until something else changes it, such as the next
// `Init`.
class ChestDeathState final : public TriggeringState<UnitFinitState> {
 public:
  ChestDeathState(Unit& chest, FiniteStateMachine& machine) : TriggeringState(Param::kDone, chest, machine) {}
};

}  // namespace

void ChestController::OnCreate() {
  Unit::OnCreate();
  idleState = std::make_unique<ChestIdleState>(*this, fsm);
  hitState = std::make_unique<ChestHitState>(*this, fsm, kHitTime);
  deathState = std::make_unique<ChestDeathState>(*this, fsm);
  hitState->OnDone = [this] { fsm.ChangeState(*idleState); };
}

void ChestController::OnEnable() {
  Unit::OnEnable();
  Invoke(kInitDelay, [this] { Init(); });
}

void ChestController::OnDisable() {
  Unit::OnDisable();
  // A chest disabled within `kInitDelay` must not be initialised while it is off.
  CancelInvokes();
}

void ChestController::Init() {
  Unit::Init();
  fsm.ChangeState(*idleState);
}

void ChestController::OnTakeDamageHandle(const MessageAttack& msg) {
  // The message may concern another unit, so the victim is compared first. `HealthController`
  // posts a fatal hit before the death, so a dying chest enters the hit state and then the death
  // state.
  if (msg.victim == Object()) fsm.ChangeState(*hitState);
}

void ChestController::OnDeathHandle(const MessageAttack& msg) {
  if (msg.victim != Object()) return;
  Object().layer = Layer::Named(DEAD_LAYER);
  fsm.ChangeState(*deathState);
}
