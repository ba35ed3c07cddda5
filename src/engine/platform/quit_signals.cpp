#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> hasCome = false;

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

}  // namespace engine
