/*
 * Turns numbers into text and back and does the engine's small string work, without a locale.
 * FormatNumber reads its own shortest text back through ParseNumber, so it rounds the decimal
 * digits a reader would see, not the binary value. The case functions decode to code points, map
 * these one by one and encode again.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <utf8proc.h>

namespace engine {
namespace {

std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(letter)));
  return EncodeUtf8(letters);
}

std::size_t ZerosIn(std::string_view pattern) { return static_cast<std::size_t>(std::ranges::count(pattern, '0')); }

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  // Most values come from floats, whose own shortest text is what a reader expects.
  const bool isFloat = std::abs(value) < 1e30 && static_cast<float>(value) == value && value != std::floor(value);
  const std::string shortest = isFloat ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
  if (pattern.empty() || !std::isfinite(value)) return shortest;

  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view decimalPlaces = pattern.substr(std::min(point + 1, pattern.size()));
  // The digits are handled as one whole number: 3.5 by "00.00" is scaled to 350, split into "3"
  // and "50", and padded to "03.50".
  const double scaled = std::abs(*ParseNumber(shortest)) * std::pow(10.0, decimalPlaces.size());
  // The nudge keeps a half such as 1.005 from falling just short in binary.
  const double rounded = scaled < 1e14 ? std::round(scaled * (1 + 1e-15)) : std::round(scaled);
  // Padding to the number of decimal places lets the split work below one: 0.05 by "0.00" gives
  // "05", so no whole digits and "05" behind the point.
  const std::string digits = fmt::format("{:0>{}.0f}", rounded, decimalPlaces.size());

  std::string whole = digits.substr(0, digits.size() - decimalPlaces.size());
  std::string decimals = digits.substr(whole.size());
  whole.erase(0, whole.find_first_not_of('0'));
  whole.insert(0, std::max(ZerosIn(pattern.substr(0, point)), whole.size()) - whole.size(), '0');
  while (decimals.size() > ZerosIn(decimalPlaces) && decimals.back() == '0') decimals.pop_back();
  // A negative value that rounds to zero loses its sign: -0.04 by "0.0" gives "0.0".
  return (value < 0 && rounded != 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  while (!pattern.empty()) {
    const bool isPlace = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    // A character below '0' wraps to a huge index and so counts as plain text. Values are appended
    // without being scanned, so a "{0}" inside one stays.
    const std::size_t index = isPlace ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
    text += index < values.size() ? std::string_view(values[index]) : pattern.substr(0, 1);
    pattern.remove_prefix(index < values.size() ? 3 : 1);
  }
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::string digits = Trim(text);
  const char* end = digits.data() + digits.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Text such as "12px" stops early, and "inf" parses but is not finite; both give nothing.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ToUpper(std::string_view text) { return MapLetters(text, utf8proc_toupper); }
std::string ToLower(std::string_view text) { return MapLetters(text, utf8proc_tolower); }

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever, so it skips the loop. Replaced text is not searched
  // again: "aaa" with "aa" to "b" gives "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // There is one piece more than there are separators: "a,,b" has an empty middle, and an empty
  // text gives one empty piece.
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &letter);
    letters += length > 0 ? static_cast<char32_t>(letter) : U'\uFFFD';
    // Skipping a single byte after an error finds the next good letter and keeps the loop moving.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes));
  }
  return text;
}

}  // namespace engine
