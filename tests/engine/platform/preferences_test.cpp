/*
 * Exercises the preference store through its public calls, following values from memory to a JSON
 * file in the data folder and back. An explicit save, a pause and a quit each write that file, and
 * the next start reads it again. The fixture tests restart the engine around changes made to the
 * file on disk, while the last test hands bytes straight to the parser.
 */
#include "engine/platform/preferences.h"

#include <climits>
#include <cmath>

#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/hostile_disk.h"

using namespace engine;

namespace {

class StoredPreferences : public EngineTest {
 protected:
  std::filesystem::path File() const { return options.dataDir / "preferences.json"; }
};

TEST_F(StoredPreferences, KeepTheirKindsAcrossAQuitWithoutBeingSaved) {
  Preferences::SetInt("level", -3);
  Preferences::SetFloat("volume", 0.1f);
  // The NaN must leave the 0.1 set just before it in place.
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
  // The float 2 must not come back from JSON as an int, so the default 7 is returned.
  EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  app->SetPaused(true);
  EXPECT_EQ(Preferences::Parse(ReadFile(File())), Preferences::Values{});
}

TEST_F(StoredPreferences, AnUnreadableFileIsSetAsideAndDefaultsHold) {
  Quit();
  // Replaced after the quit, since quitting writes the file too.
  ReplaceFile(File(), R"({"level": 4, )");
  Start();
  EXPECT_EQ(Preferences::GetInt("level", 1), 1);
  Preferences::SetInt("level", 2);
  Preferences::Save();
  EXPECT_EQ(ReadFile(File().string() + ".unreadable-1"), R"({"level": 4, )");
}

// No real preferences file comes near a megabyte, and memory can run out while parsing a small one.
TEST_F(StoredPreferences, AFileTooLargeOrTooDenseForTheMemoryIsSetAsideAndNeverWrittenOver) {
  const std::string large = R"({"level": 4, "padding": ")" + std::string(2 << 20, 'x') + "\"}";
  std::string dense = R"({"level": 4)";
  // These entries make about 1.03 million bytes, so it is their number that strains the 4 MiB
  // allowed below.
  for (int key = 0; key < 80'000; ++key) dense += fmt::format(R"(, "k{}": 0)", key);
  dense += "}";
  const struct {
    const std::string& bytes;
    std::size_t memory;
  } cases[] = {{large, 0}, {dense, 4 << 20}};
  int kept = 0;
  for (const auto& [bytes, memory] : cases) {
    SCOPED_TRACE(bytes.size());
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizer's own memory cannot be limited.
    if (memory > 0) continue;
#endif
    Quit();
    ReplaceFile(File(), bytes);
    Start();
    {
      const AddressSpaceLimit limit(memory);
      EXPECT_EQ(Preferences::GetInt("level", 1), 1);
    }
    Preferences::SetInt("level", 2);
    Preferences::Save();
    // The number rises with each file set aside, so the second does not replace the first.
    EXPECT_TRUE(ReadFile(fmt::format("{}.unreadable-{}", File().string(), ++kept)) == bytes);
    EXPECT_EQ(Logged("could not be set aside"), 0);
  }
}

TEST_F(StoredPreferences, AFailedSaveIsLoggedAndMadeUpForLater) {
  Preferences::SetInt("level", 5);
  // A directory that is not empty stands at the file's path, so the save cannot replace it.
  std::filesystem::create_directories(File() / "in the way");
  Preferences::Save();
  Preferences::AwaitSaved();
  EXPECT_EQ(Logged("could not be saved"), 1);
  std::filesystem::remove_all(File());
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST(PreferenceBytes, OtherShapesAreRefusedAndHugeNumbersSaturate) {
  const std::string cases[] = {
      "", "[]", R"({"a": null})", R"({"a": {}})", R"({"a": 1e999})", std::string(100'000, '[')};
  for (const std::string& bytes : cases) EXPECT_FALSE(Preferences::Parse(bytes)) << bytes.substr(0, 20);
  // 99999999999 exceeds an int and becomes INT_MAX; -1e300 exceeds a float but must stay finite.
  const auto values = Preferences::Parse(R"({"a": 99999999999, "b": -1e300})").value();
  EXPECT_EQ(std::get<int>(values.at("a")), INT_MAX);
  EXPECT_TRUE(std::isfinite(std::get<float>(values.at("b"))));
}

}  // namespace
