/*
 * Turns a value into text by trying the variant's types in turn; std::monostate matches none and
 * ends up empty.
 */
#include "engine/online/online_value.h"

#include <charconv>

namespace engine {

std::string TextOf(const OnlineValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* real = std::get_if<float>(&value)) {
    char digits[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float:
    // 0.1f gives 0.1.
    return {digits, std::to_chars(digits, std::end(digits), *real, std::chars_format::fixed).ptr};
  }
  return {};
}

}  // namespace engine
