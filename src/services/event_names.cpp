/*
 * Refuses empty event names with a warning, shortens long ones by characters, and turns mixed case
 * into snake case.
 */
#include "services/event_names.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/text.h"

using namespace engine;

namespace {

constexpr std::size_t kLongestName = 32;

// A byte beyond ASCII is taken for a part of a letter.
bool IsInWord(unsigned char byte) { return byte >= 0x80 || std::isalnum(byte); }

}  // namespace

bool EventNames::Require(std::string_view name) {
  if (name.empty()) Log::Warning("eventName IsNullOrEmpty");
  return !name.empty();
}

std::string EventNames::Cut(std::string_view name) { return EncodeUtf8(DecodeUtf8(name).substr(0, kLongestName)); }

std::string EventNames::SnakeCase(std::string_view text) {
  if (Contains(text, "_")) return std::string(text);
  std::string words;
  for (const char letter : text) {
    // The underscore goes in only after a letter or digit: "HPLow" gives "h_p_low", while "Wave
    // Start" keeps its space and becomes "wave start".
    if (letter >= 'A' && letter <= 'Z' && !words.empty() && IsInWord(words.back())) words += '_';
    words += letter;
  }
  return ToLower(words);
}
