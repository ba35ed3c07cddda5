#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Small values by key, kept in the data folder's "preferences.json". A key that is absent, or holds another kind of
// value, reads as `fallback`.
class Preferences {
 public:
  using Values = std::map<std::string, std::variant<int, float, std::string>>;

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");

  static void SetInt(const std::string& key, int value);
  // Ignores a value that is not finite.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the file if anything changed; pausing and quitting do so too. A failure is logged, never thrown.
  static void Save();

  // The values that a file's bytes hold; nothing when they are not a preferences file.
  static std::optional<Values> Parse(std::string_view bytes);
  static std::string ToText(const Values& values);
};

}  // namespace engine
