/*
 * Keeps the stop functions as a stack and pops each one before calling it, so a running one may
 * register another.
 */
#include "engine/core/service.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> stops;

}  // namespace

void detail::OnStopServices(std::function<void()> stop) { stops.push_back(std::move(stop)); }

void StopServices() {
  while (!stops.empty()) {
    const std::function<void()> stop = std::move(stops.back());
    stops.pop_back();
    stop();
  }
}

}  // namespace engine
