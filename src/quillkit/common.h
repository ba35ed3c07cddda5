#pragma once

#include "engine/core/text.h"
#include "engine/prelude.h"

// The log, with formats such as "{0} of {1}" and the object that a warning is about.
namespace Common {

using Arguments = std::vector<std::string>;

inline void Log(std::string_view message) { engine::Log::Info(message); }
inline void Log(std::string_view format, const Arguments& args) { Log(engine::FillIn(format, args)); }

inline void LogWarning(const std::string& message, Ref<SceneObject> context = nullptr) {
  engine::Log::Warning(context ? context->name + ": " + message : message);
}
inline void LogWarning(Ref<SceneObject> context, std::string_view format, const Arguments& args) {
  LogWarning(engine::FillIn(format, args), context);
}

// Warns when `condition` is true.
inline void Warning(bool condition, const std::string& message, Ref<SceneObject> context = nullptr) {
  if (condition) LogWarning(message, context);
}
inline void Warning(bool condition, Ref<SceneObject> context, std::string_view format, const Arguments& args) {
  if (condition) LogWarning(context, format, args);
}

// Logs an error when `condition` is false, and goes on.
inline void Assert(bool condition, std::string_view message = "Assertion failed") {
  if (!condition) engine::Log::Error(message);
}
inline void Assert(bool condition, std::string_view format, const Arguments& args) {
  Assert(condition, engine::FillIn(format, args));
}

}  // namespace Common
