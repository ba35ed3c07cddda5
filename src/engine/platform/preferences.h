#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

  // Another file of the data folder, saved with the preferences as one save: each save of them writes it too, and a
  // start after a kill at any instant of a save, or after a save that failed half way, finds both old or both new.
  struct Companion {
    std::string fileName;
    std::size_t largest = 0;
    // Made on the main thread for each save; nothing saves the preferences alone.
    std::function<std::optional<std::string>()> bytes;
    // Told on the writing thread how each write of the file ended: where an unreadable one was kept, or why it failed.
    std::function<void(const std::optional<std::filesystem::path>& keptAs, const char* failure)> report;
  };
  // Reads the preferences if nothing has yet, so that a save that a kill cut short is finished before the companion
  // is read.
  static void Accompany(Companion companion);
  static void StopAccompanying();

  // Writes the file and its companion if any preference changed, or if the last save failed; pausing and quitting do
  // so too. The writing happens on a thread of its own. A failure is logged, never thrown.
  static void Save();
  // The same, whether or not a preference changed.
  static void SaveWithCompanion();
  // Returns once every save begun has been written or has failed.
  static void AwaitSaved();

  // The values that a file's bytes hold; nothing when they are not a preferences file.
  static std::optional<Values> Parse(std::string_view bytes);
  static std::string ToText(const Values& values);
};

}  // namespace engine
