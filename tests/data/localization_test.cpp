/*
 * Loads small tables written by the fixture and reads the translated text off a label, which also
 * turns it to capitals. The device language is set after the start and before the manager is
 * loaded, since the manager chooses its first table then. Each test goes on from that German
 * state.
 */
#include <gmock/gmock.h>

#include "data/localized_manager.h"
#include "data/ui_localized_text.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class Localization : public GameTest {
 protected:
  // A German device, and content of the test's own with four tables.
  void SetUp() override {
    const std::filesystem::path content = options.dataDir / "content";
    create_directories(content / "resources");
    copy(options.contentDir / "settings.json", content);
    const auto pack = [&](const std::string& code, std::string_view json) {
      ReplaceFile(content / "resources" / (code + ".json"), json);
    };
    // A key listed twice: the first value, Play, must win, and each load of this table logs the
    // second.
    pack("en-UK", R"({"items": [{"key": "play", "value": "Play"}, {"key": "play", "value": "Again"}]})");
    pack("de-DE", R"({"items": [{"key": "play", "value": "Zurück"}]})");
    pack("zh-Hant", R"({"items": [{"key": "play", "value": "開始"}]})");
    pack("fr-FR", R"({"items": )");
    options.contentDir = content;
    Start();
    Device::Info().language = DeviceLanguage::German;
    LoadObjects(R"([
      {"name": "Texts", "components": {"LocalizedManager": {}}},
      {"name": "Doomed", "components": {"RectTransform": {}, "Text": {}, "UILocalizedText": {"key": "play"}}},
      {"name": "Label", "components": {"RectTransform": {}, "Text": {}, "UILocalizedText": {"key": "play", "textStyle": "ToUpper"}}}])");
    RunFrames();
  }

  std::string Shown() { return Named<Text>("Label").GetText(); }
};

TEST_F(Localization, StartsInTheDevicesLanguageAndLabelsFollowEveryChange) {
  EXPECT_EQ(Preferences::GetString("localize"), "de-DE");
  EXPECT_EQ(Shown(), "ZURÜCK");
  // A label that is gone must not be called on a change, and one that is inactive must still get
  // its new text.
  Named("Doomed").DestroyImmediate();
  Named("Label").SetActive(false);
  for (const auto& [step, text] : {std::pair{-1, "PLAY"}, {-1, "開始"}, {1, "PLAY"}}) {
    LocalizedManager::instance->NextLanguage(step);
    EXPECT_EQ(Shown(), text);
  }
  // The steps go to English, Chinese and English again, so the doubled key is logged twice.
  EXPECT_EQ(Logged("play is EXIT"), 2);
}

TEST_F(Localization, AMissingTableFallsBackToEnglishAndABrokenOneToDots) {
  std::vector<bool> reports;
  LocalizedManager::onSetLocalized.Add(nullptr, [&](bool status) { reports.push_back(status); });
  LocalizedManager::SetLocalized("ja-JP");
  // One request for a table that isn't there brings two reports.
  EXPECT_THAT(reports, testing::ElementsAre(true, false));
  EXPECT_EQ(Preferences::GetString("localize"), "en-UK");
  EXPECT_EQ(LocalizedManager::Current()->name, "English");
  EXPECT_EQ(Shown(), "PLAY");

  LocalizedManager::SetLocalized("fr-FR");
  EXPECT_EQ(Shown(), "...");
}

TEST_F(Localization, AMissingKeyShowsItsOwnWords) {
  // The words are what follows the underscore, and the label's style makes them capitals.
  Named<UILocalizedText>("Label").SetKey("base_Loading");
  EXPECT_EQ(Shown(), "LOADING");
  EXPECT_EQ(Logged("[LocalizationHelper] Loading not found de-DE Label"), 1);
}

}  // namespace
