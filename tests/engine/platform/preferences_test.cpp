#include "engine/platform/preferences.h"

#include <climits>
#include <cmath>

#include "engine/core/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class StoredPreferences : public EngineTest {
 protected:
  std::filesystem::path File() const { return options.dataDir / "preferences.json"; }
};

TEST_F(StoredPreferences, KeepTheirKindsAcrossAQuitWithoutBeingSaved) {
  Preferences::SetInt("level", -3);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetFloat("volume", NAN);
  Preferences::SetFloat("whole", 2);
  Preferences::SetString("name", "Việt \"한\"");
  Preferences::SetString("malformed", "\xff");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Restart();

  EXPECT_EQ(Preferences::GetInt("level"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "Việt \"한\"");
  EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  app->SetPaused(true);
  EXPECT_EQ(Preferences::Parse(ReadFile(File())), Preferences::Values{});
}

TEST_F(StoredPreferences, AnUnreadableFileIsSetAsideAndDefaultsHold) {
  Quit();
  ReplaceFile(File(), R"({"level": 4, )");
  Start();
  EXPECT_EQ(Preferences::GetInt("level", 1), 1);
  Preferences::SetInt("level", 2);
  Preferences::Save();
  EXPECT_EQ(ReadFile(File().string() + ".unreadable-1"), R"({"level": 4, )");
}

TEST_F(StoredPreferences, AFailedSaveIsLoggedAndMadeUpForLater) {
  Preferences::SetInt("level", 5);
  std::filesystem::create_directories(File() / "in the way");
  Preferences::Save();
  EXPECT_EQ(Logged("could not be saved"), 1);
  std::filesystem::remove_all(File());
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST(PreferenceBytes, OtherShapesAreRefusedAndHugeNumbersSaturate) {
  const std::string cases[] = {
      "", "[]", R"({"a": null})", R"({"a": {}})", R"({"a": 1e999})", std::string(100'000, '[')};
  for (const std::string& bytes : cases) EXPECT_FALSE(Preferences::Parse(bytes)) << bytes.substr(0, 20);
  const auto values = Preferences::Parse(R"({"a": 99999999999, "b": -1e300})").value();
  EXPECT_EQ(std::get<int>(values.at("a")), INT_MAX);
  EXPECT_TRUE(std::isfinite(std::get<float>(values.at("b"))));
}

}  // namespace
