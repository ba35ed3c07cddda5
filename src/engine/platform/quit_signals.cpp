#include "engine/platform/quit_signals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace engine {
namespace {

std::atomic<bool> hasCome = false;

// How often the wait looks at the flag, for a signal that another thread took.
constexpr timespec kFlagInterval{0, 100'000'000};

// The child's status once it has ended, or nothing when its end could not be seen, or when SIGINT, SIGTERM or SIGHUP
// came first: the child, and whatever it started, are ended then.
std::optional<int> AwaitUnlessQuitSignal(pid_t child, const sigset_t& awaited) {
  for (;;) {
    int status = 0;
    const pid_t ended = TEMP_FAILURE_RETRY(waitpid(child, &status, WNOHANG));
    if (ended == child) return status;
    if (ended < 0) return std::nullopt;
    if (hasCome) break;
    const int signal = sigtimedwait(&awaited, nullptr, &kFlagInterval);
    if (signal > 0 && signal != SIGCHLD) hasCome = true;
  }
  // The child alone, should it have no group of its own yet.
  if (kill(-child, SIGKILL) != 0) kill(child, SIGKILL);
  TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
  return std::nullopt;
}

// The process that forked last, as its new process reads it.
pid_t forking = 0;

// Killed as soon as its parent ends, even one that ended before the setting.
void EndWithParent(pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(EXIT_FAILURE);
}

[[noreturn]] void RunAsChild(const std::function<bool()>& work, const sigset_t& usual, pid_t parent) {
  // A group of its own, so that whatever it starts ends with it.
  setpgid(0, 0);
  EndWithParent(parent);
  // And every process forked under it with its own parent in turn, whatever ends that: the library forks its box.
  pthread_atfork([] { forking = getpid(); }, nullptr, [] { EndWithParent(forking); });
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  pthread_sigmask(SIG_SETMASK, &usual, nullptr);
  // Nothing of the parent's is flushed or destroyed here.
  _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { hasCome = true; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A reader of the log that goes away must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
  // Nor must a limit on the size of files: the write fails instead, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
}

bool HasQuitSignalCome() { return hasCome; }

bool RunUnlessQuitSignal(const std::function<bool()>& work) {
  sigset_t awaited, usual;
  sigemptyset(&awaited);
  for (const int signal : {SIGINT, SIGTERM, SIGCHLD}) sigaddset(&awaited, signal);
  // A hang-up ends the wait as they do, unless it is ignored, as under nohup.
  struct sigaction hangUp {};
  sigaction(SIGHUP, nullptr, &hangUp);
  if (hangUp.sa_handler == SIG_DFL) sigaddset(&awaited, SIGHUP);
  // Blocked before the flag is read, so that no signal falls between the two.
  pthread_sigmask(SIG_BLOCK, &awaited, &usual);
  // Ignored, SIGCHLD would have the system reap the child unseen, and the child the processes that it waits for.
  struct sigaction childEnded {};
  struct sigaction usualChildEnded;
  childEnded.sa_handler = SIG_DFL;
  sigaction(SIGCHLD, &childEnded, &usualChildEnded);
  const pid_t parent = getpid();
  const pid_t child = hasCome ? -1 : fork();
  if (child == 0) RunAsChild(work, usual, parent);
  std::optional<int> status;
  if (child > 0) {
    // Either side may come first.
    setpgid(child, child);
    status = AwaitUnlessQuitSignal(child, awaited);
  }
  sigaction(SIGCHLD, &usualChildEnded, nullptr);
  pthread_sigmask(SIG_SETMASK, &usual, nullptr);
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS;
}

}  // namespace engine
