/*
 * Passes one message at a time to standard error or to the sink that replaces it, and counts the
 * exceptions that nobody handled.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/static.h"

namespace engine {
namespace {

std::mutex mutex;
Log::Sink redirection;
Static<int> escapedCount;

}  // namespace

void Log::Write(Level level, std::string_view message) {
  const std::scoped_lock lock(mutex);
  // The sink runs with the mutex held, so it must not log or redirect: the mutex is not recursive.
  if (redirection) return redirection(level, message);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::Redirect(Sink sink) {
  const std::scoped_lock lock(mutex);
  redirection = std::move(sink);
}

void Log::Escaped(const std::exception& error, std::string_view where) {
  ++escapedCount;
  Error("[Escaped] {}: {}", where, error.what());
}

int Log::EscapedCount() { return escapedCount; }

}  // namespace engine
