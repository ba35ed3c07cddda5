/*
 * Collects the reset functions in a function-local list, so it exists before the first static of
 * whichever source file registers.
 */
#include "engine/core/static.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void detail::OnResetStatics(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
  for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace engine
