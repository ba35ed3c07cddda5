/*
 * Checks that every language has the same texts and that the fonts can show them. The first
 * language's table is read before all else, and its keys are the measure for the keys that code
 * asks for, for the label fields in scenes and templates, and for the other languages' tables.
 */
#include <set>

#include "app/content_rules/rules.h"
#include "data/localized_manager.h"
#include "engine/core/text.h"
#include "engine/ui/fonts.h"

using namespace engine;

namespace {

using Keys = std::set<std::string>;

// clang-format off
constexpr const char* kKeysInCode[] = {
    "base_DownloadFirstTime", "base_DownloadTimeOut", "base_Loading", "base_PleaseCheckYourInternetConnection",
    "base_PleaseWait", "base_Quality_0", "base_Quality_1", "base_Quality_2", "base_Quality_3", "base_SomethingWrongs"};
// clang-format on

std::string TableFile(const LocalizationCode& language) { return "resources/" + language.code + ".json"; }

// A label may show its text in either case.
void CheckLetters(const std::string& text, const std::string& where, Problems& problems) {
  // "Ab" is looked up as "AbABab". Letters that come more than once do no harm, since
  // Problems::Add keeps one copy of a line.
  for (const char32_t letter : DecodeUtf8(text + ToUpper(text) + ToLower(text))) {
    // Control characters such as a line break need no glyph.
    if (letter < U' ' || Fonts::Get().Has(letter)) continue;
    problems.Add(where, "no font has the letter U+{:04X}", static_cast<unsigned>(letter));
  }
}

// Returns the keys even when there are faults, so that the comparison between languages can go on.
// A table that cannot be read throws instead.
Keys CheckTable(const LocalizationCode& language, Problems& problems) {
  Keys keys;
  const ContentNode table = ContentNode::Read(TableFile(language));
  for (const ContentNode& item : table.At("items").AsList()) {
    const std::string& key = item.At("key").AsString();
    const std::string& text = item.At("value").AsString();
    if (!keys.insert(key).second) problems.Add(item.Where(), "the key '{}' is there twice", key);
    if (text.empty()) problems.Add(item.Where(), "the key '{}' has no text", key);
    CheckLetters(text, item.Where(), problems);
  }
  return keys;
}

// Compares both ways, as a key that only this language has is a fault too.
void CheckSameKeys(const LocalizationCode& language, const Keys& english, Problems& problems) {
  const Keys keys = CheckTable(language, problems);
  for (const std::string& key : english) {
    if (!keys.contains(key)) problems.Add(TableFile(language), "lacks the key '{}'", key);
  }
  for (const std::string& key : keys) {
    if (!english.contains(key)) problems.Add(TableFile(language), "English lacks the key '{}'", key);
  }
}

void CheckLabel(const ContentNode& value, const Keys& english, Problems& problems) {
  // An empty field asks for no text.
  if (!value.Is(ContentNode::Kind::String) || value.AsString().empty()) return;
  const std::string& field = value.Key();
  // Only "text" holds letters to be shown as they are. The key fields hold names, whose texts were
  // checked with the tables.
  if (field == "text") CheckLetters(value.AsString(), value.Where(), problems);
  const bool isKey = field == "key" || field == "keyOn" || field == "keyOff" || field == "sloganKey";
  if (isKey && !english.contains(value.AsString())) {
    problems.Add(value.Where(), "the language tables lack the key '{}'", value.AsString());
  }
}

}  // namespace

std::span<const char* const> ContentRules::TextKeysInCode() { return kKeysInCode; }

void ContentRules::CheckTexts(Problems& problems) {
  const LocalizationCode& first = LocalizedManager::languages.front();
  // Not wrapped in Try, because without this table there is nothing to compare with, and the whole
  // check ends.
  const Keys english = CheckTable(first, problems);
  for (const char* key : kKeysInCode) {
    if (!english.contains(key)) problems.Add(TableFile(first), "the game asks for the key '{}'", key);
  }
  ForEachValue({"scenes", "templates"}, [&](const ContentNode& value) { CheckLabel(value, english, problems); });

  for (const LocalizationCode& language : LocalizedManager::languages) {
    CheckLetters(language.name, "the name of " + language.code, problems);
    // Compares addresses, so `first` has to be a reference into the same list. Its table has been
    // checked, but its name is still looked at above.
    if (&language == &first) continue;
    problems.Try([&] { CheckSameKeys(language, english, problems); });
  }
}
