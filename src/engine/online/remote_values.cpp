/*
 * Reads settings from JSON and integers from their text, answering malformed input with nothing.
 * ParseRemoteValues turns each member that is not null into text with ScalarText, and
 * ParseRemoteInteger can read such text as an integer. Neither keeps any state.
 */
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/online/remote_config_client.h"

namespace engine {
namespace {

constexpr std::size_t kLargestConfiguration = 1 << 20;
// Room for any double written without an exponent.
constexpr std::size_t kLongestNumber = 400;

std::string ScalarText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  if (!value.is_number_float()) return value.dump();
  char digits[kLongestNumber];
  return {digits, std::to_chars(digits, std::end(digits), value.get<double>(), std::chars_format::fixed).ptr};
}

}  // namespace

std::optional<RemoteValues> ParseRemoteValues(std::string_view bytes) {
  if (bytes.size() > kLargestConfiguration) return std::nullopt;
  // With exceptions off, malformed input gives a discarded value, which is no object and so fails
  // the next check.
  const auto object = nlohmann::json::parse(bytes, nullptr, false);
  if (!object.is_object()) return std::nullopt;

  RemoteValues values;
  for (const auto& [key, value] : object.items()) {
    // One nested object or array rejects the whole answer, not just that member.
    if (value.is_structured()) return std::nullopt;
    if (!value.is_null()) values[key] = ScalarText(value);
  }
  return values;
}

std::optional<std::int64_t> ParseRemoteInteger(std::string_view text) {
  // A double cannot hold every 64-bit integer, so those are tried first.
  std::int64_t whole = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, whole);
  // Taken only if the digits reach the end: 12.7 stops at the point and goes on to ParseNumber.
  if (error == std::errc() && stop == end) return whole;

  const std::optional<double> number = ParseNumber(text);
  return number ? std::optional(Saturate<std::int64_t>(*number)) : std::nullopt;
}

}  // namespace engine
