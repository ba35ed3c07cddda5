#pragma once

#include <functional>

namespace engine {

// From now on SIGINT and SIGTERM only ask to quit, and interrupt a read that waits.
void CatchQuitSignals();

bool HasQuitSignalCome();

// Runs `work` in a child process and waits for it to end, or for SIGINT, SIGTERM or SIGHUP (unless SIGHUP is ignored),
// which end the child and whatever it started, and count as a quit signal. False then, when one had come already, when
// no child could be made, or when its end could not be seen; otherwise what `work` returned. However this process
// ends, the child ends with it, and every process that `work` forks ends with the one that forked it, or with the
// thread that did. Only for a process of one thread: `work` runs in a copy of it made by fork, where another thread's
// locks could be held for good.
bool RunUnlessQuitSignal(const std::function<bool()>& work);

}  // namespace engine
