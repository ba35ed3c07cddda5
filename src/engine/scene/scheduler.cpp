/*
 * Runs coroutines and delayed calls on behalf of components. `Start` runs a routine up to its
 * first wait, which the awaiter writes into the task; the frame passes then resume the tasks whose
 * wait is over. Nested routines share one task, whose `current` is the innermost. Work is
 * cancelled by flag or by epoch: once the owner's epoch differs from the stored one, the entry is
 * dropped at the next pass.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Thirty frames of 1/60 s must count as half a second, whatever the rounding.
constexpr double kTimeSlack = 1e-6;

double ClockOf(Wait::Kind kind) { return kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow(); }

}  // namespace

void Routine::promise_type::WaitAwaiter::await_suspend(Handle self) const {
  RoutineTask& task = *self.promise().task;
  task.waitKind = wait.kind;
  // A wait of 0.5 s begun at 2.0 ends at 2.499999.
  task.waitUntil = ClockOf(wait.kind) + wait.seconds - kTimeSlack;
  // `RunRoutines` skips a task that began its wait in the same frame, so even a wait of zero
  // seconds lasts until a later one.
  task.waitFrame = Time::FrameCount();
}

bool Routine::promise_type::NestedAwaiter::await_suspend(Handle parent) const {
  RoutineTask& task = *parent.promise().task;
  child.promise().task = &task;
  child.promise().parent = parent;
  task.current = child;
  // The child runs at once. If it ends without waiting, returning false lets the parent carry on;
  // otherwise the parent stays suspended until `Resume` finds the child done.
  child.resume();
  if (!child.done()) return true;
  task.current = parent;
  return false;
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
  if (child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto started = task.lock();
  return started && Scheduler::IsRunning(*started);
}

void RoutineHandle::Stop() {
  // Only a flag, so a routine may stop itself: it runs on to its next suspension, and a later pass
  // frees it.
  if (const auto started = task.lock()) started->hasEnded = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const Routine::Handle handle = routine.handle;
  const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), handle, owner, owner.routineEpoch});
  handle.promise().task = task.get();
  tasks.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::Invoke(Component& owner, float delay, Action action) {
  timedCalls.push_back({owner, owner.invokeEpoch, Time::Now() + delay - kTimeSlack, std::move(action)});
}

void Scheduler::RunTimedCalls() {
  // A call may add calls, which wait for the next frame.
  for (std::size_t i = 0, count = timedCalls.size(); i < count; ++i) {
    TimedCall& call = timedCalls[i];
    if (!call.owner || call.owner->invokeEpoch != call.epoch) call.action = nullptr;
    // The action is moved out before it runs: it may add calls and so reallocate the list, and the
    // empty entry is erased below.
    if (call.action && call.due <= Time::Now()) Guarded(call.owner->Name(), std::exchange(call.action, nullptr));
  }
  std::erase_if(timedCalls, [](const TimedCall& call) { return !call.action; });
}

void Scheduler::RunRoutines() {
  ResumeWhere([](const RoutineTask& task) {
    return task.waitKind != Wait::Kind::EndOfFrame && task.waitFrame != Time::FrameCount() &&
           ClockOf(task.waitKind) >= task.waitUntil;
  });
}

void Scheduler::RunEndOfFrameRoutines() {
  ResumeWhere([](const RoutineTask& task) { return task.waitKind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Clear() {
  tasks.clear();
  timedCalls.clear();
}

bool Scheduler::IsRunning(const RoutineTask& task) {
  return !task.hasEnded && task.owner && task.owner->routineEpoch == task.epoch;
}

void Scheduler::ResumeWhere(bool (*isDue)(const RoutineTask&)) {
  // The count is fixed first, so routines started during the pass are not stepped again in it.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (IsRunning(task) && isDue(task)) Resume(task);
  }
  std::erase_if(tasks, [](const auto& task) { return !IsRunning(*task); });
}

void Scheduler::Resume(RoutineTask& task) {
  // Taken before resuming, since the routine may destroy its owner and `task.owner` would then
  // read null.
  const Component& owner = *task.owner;
  for (task.current.resume(); task.current.done(); task.current.resume()) {
    const Routine::promise_type& ended = task.current.promise();
    // A finished child hands over to its parent within the same step, unless the task was stopped
    // meanwhile.
    if (ended.parent && IsRunning(task)) {
      task.current = ended.parent;
      continue;
    }
    task.hasEnded = true;
    if (ended.error) Guarded(owner.Name(), [&] { std::rethrow_exception(ended.error); });
    return;
  }
}

}  // namespace engine
