#pragma once

#include <fmt/format.h>

#include "journeys/random_play/referee.h"
#include "journeys/run_journey.h"

// A journey that ends at the first foul or escaped exception.
class RefereedJourney : public RunJourney {
 protected:
  // After each launch.
  void CallReferee() {
    referee = Make<Referee>("Referee");
    referee->Object().KeepAcrossLoads();
  }

  virtual void Run(const std::string& command) {
    DoWithoutLooking(command);
    if (engine::Log::EscapedCount() > 0) GiveUp("an exception escaped");
    if (!referee->foul.empty()) GiveUp(referee->foul);
  }

  // The career bot must play a run to a result screen that lets it go on. One that is up already does not count.
  void ExpectAnotherResult() {
    referee->finishedRuns = 0;
    Run("bot career");
    for (double waited = 0; referee->finishedRuns == 0 || !IsAtResult(); waited += 0.25) {
      if (waited > kSecondsToFinishARun) GiveUp("stuck");
      Run("wait 0.25");
    }
    Run("bot off");
  }

  Ref<Referee> referee;

 private:
  static constexpr double kSecondsToFinishARun = 900;

  void GiveUp(const std::string& why) {
    Wait(0);
    throw std::runtime_error(fmt::format("{} after {}: {}", why, fmt::join(referee->lastStates, " "), seen.dump()));
  }

  bool IsAtResult() {
    if (!GameStateManager::IsIn(GameState::Complete, GameState::GameOver)) return false;
    Wait(0);
    return CanPress("HomeButton");
  }
};
