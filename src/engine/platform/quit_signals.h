#pragma once

namespace engine {

// From now on SIGINT and SIGTERM only ask to quit, and interrupt a read that waits.
void CatchQuitSignals();

bool HasQuitSignalCome();

}  // namespace engine
