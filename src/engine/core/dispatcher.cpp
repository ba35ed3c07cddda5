/*
 * Passes work from any thread to the one that calls Drain, with a mutex around each access to the
 * queue.
 */
#include "engine/core/dispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueue() {
  const std::scoped_lock lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void MainThread::Enqueue(std::function<void()> action) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(action));
}

void MainThread::Drain() {
  // The queue is taken whole and the lock released before the actions run, so an action may call
  // Enqueue; what it adds waits for the next Drain.
  for (const auto& action : TakeQueue()) Guarded("main thread queue", action);
}

void MainThread::Discard() { TakeQueue(); }

}  // namespace engine
