#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

// The engine log. It may be written from any thread. A message with arguments is a fmt pattern; one without stands as
// it is.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(std::string_view message, const Args&... args) {
    Write(Level::Info, Text(message, args...));
  }
  template <class... Args>
  static void Warning(std::string_view message, const Args&... args) {
    Write(Level::Warning, Text(message, args...));
  }
  template <class... Args>
  static void Error(std::string_view message, const Args&... args) {
    Write(Level::Error, Text(message, args...));
  }
  static void Write(Level level, std::string_view message);

  // Sends the log to `sink` in place of standard error; an empty sink restores that.
  static void Redirect(Sink sink);

  // Logs and counts an exception that nobody handled. `where` names the object it came from.
  static void Escaped(const std::exception& error, std::string_view where);
  static int EscapedCount();

 private:
  template <class... Args>
  static std::string Text(std::string_view message, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) return std::string(message);
    return fmt::vformat(message, fmt::make_format_args(args...));
  }
};

// Runs `step`. An exception ends it alone, and is logged and counted.
template <class Step>
void Guarded(std::string_view where, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Escaped(error, where);
  }
}

}  // namespace engine
