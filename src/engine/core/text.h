#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8.
namespace engine {

// Writes `value` by a pattern of '#', '0' and '.', such as "#0", "0.0" or "00.00". Halves round away from zero.
// An empty pattern gives the shortest text that reads back the same.
std::string FormatNumber(double value, std::string_view pattern);

// Puts `values` into the places "{0}", "{1}"... of a pattern that may come from content. Other braces stay.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);

// Nothing unless the whole of `text`, blanks aside, is a finite number.
std::optional<double> ParseNumber(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace engine
