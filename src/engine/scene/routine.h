#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

// What a routine waits for. Every wait, even of 0 s, lasts at least until the next frame; only `EndOfFrame` may end
// in the frame where it began.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };
  Kind kind;
  double seconds;
};

inline Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// A coroutine stepped by the frame loop. It does nothing until a component starts it or another routine awaits it;
// awaited, it runs inline and stops with its parent. Take parameters by value: they must outlive the waits.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct WaitAwaiter : std::suspend_always {
      Wait wait;
      void await_suspend(Handle self) const;
    };
    struct NestedAwaiter : std::suspend_always {
      Handle child;
      bool await_suspend(Handle parent) const;
      void await_resume() const;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    WaitAwaiter await_transform(Wait wait) { return {{}, wait}; }
    NestedAwaiter await_transform(const Routine& nested) { return {{}, nested.handle}; }

    RoutineTask* task = nullptr;
    Handle parent;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

  bool IsRunning() const;

  // A routine that stops itself goes on to its next wait. Stopping one that has ended does nothing.
  void Stop();

 private:
  std::weak_ptr<RoutineTask> task;
};

}  // namespace engine
