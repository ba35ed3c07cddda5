#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// How a client's asynchronous operation stands.
struct TaskResult {
  enum class State { Running, Completed, Canceled, Faulted };

  struct Failure {
    std::string text;
    // The name of a messaging error; empty for any other.
    std::string code = {};
  };

  State state = State::Completed;
  std::vector<Failure> failures = {};
};

// A client may call it on any thread.
using TaskCallback = std::function<void(const TaskResult&)>;

}  // namespace engine
