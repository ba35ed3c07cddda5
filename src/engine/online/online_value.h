#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A parameter of an event, a user property or a remote setting.
using OnlineValue = std::variant<std::monostate, bool, std::int64_t, float, std::string>;

// In order: `{{"stage", id}, {"wave", 3}}`.
using OnlineValues = std::vector<std::pair<std::string, OnlineValue>>;

// A number is written in full, never with an exponent. No value gives the empty text.
std::string TextOf(const OnlineValue& value);

}  // namespace engine
