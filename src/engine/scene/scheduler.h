#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A started routine and the routines nested in it.
struct RoutineTask {
  Routine root;
  // The innermost routine, which the wait belongs to.
  Routine::Handle current;
  Ref<Component> owner;
  std::uint32_t epoch = 0;
  Wait::Kind waitKind = Wait::Kind::RealTime;
  double waitUntil = 0;
  std::int64_t waitFrame = 0;
  bool hasEnded = false;
};

// Steps the routines and makes the timed calls, each in the order they were started.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Invoke(Component& owner, float delay, Action action);

  void RunTimedCalls();
  void RunRoutines();
  void RunEndOfFrameRoutines();
  void Clear();

  static bool IsRunning(const RoutineTask& task);

 private:
  struct TimedCall {
    Ref<Component> owner;
    std::uint32_t epoch;
    double due;
    Action action;
  };

  void ResumeWhere(bool (*isDue)(const RoutineTask&));
  static void Resume(RoutineTask& task);

  std::vector<std::shared_ptr<RoutineTask>> tasks;
  std::vector<TimedCall> timedCalls;
};

}  // namespace engine
