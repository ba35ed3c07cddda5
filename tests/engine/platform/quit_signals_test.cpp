#include "engine/platform/quit_signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A launcher may leave SIGCHLD ignored, which has the system reap a child before anyone sees how it ended.
TEST(QuitSignals, AChildThatFailsOrCrashesIsAFailureWhateverSigchldWasLeftAt) {
  for (const auto disposition : {SIG_DFL, SIG_IGN}) {
    std::signal(SIGCHLD, disposition);
    EXPECT_TRUE(RunUnlessQuitSignal([] { return true; }));
    EXPECT_FALSE(RunUnlessQuitSignal([] { return false; }));
    EXPECT_FALSE(RunUnlessQuitSignal([] { return raise(SIGKILL) == 0; }));
    EXPECT_EQ(std::signal(SIGCHLD, SIG_DFL), disposition);
  }
  EXPECT_FALSE(HasQuitSignalCome());
}

// As under nohup.
TEST(QuitSignals, AHangUpThatIsIgnoredLeavesTheWorkAlone) {
  const auto usual = std::signal(SIGHUP, SIG_IGN);
  EXPECT_TRUE(RunUnlessQuitSignal([] {
    kill(getppid(), SIGHUP);
    usleep(300'000);
    return true;
  }));
  EXPECT_FALSE(HasQuitSignalCome());
  std::signal(SIGHUP, usual);
}

}  // namespace
