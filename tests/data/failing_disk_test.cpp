/*
 * Breaks the data folder for a while under a running game and checks what remains on disk, in the
 * log and at the next start. A save counts as a pair, the user's level and the preference `Step`,
 * which `Progress` moves on together and reads back, so that a start that mixed two saves would
 * show as an uneven pair. Faults are scoped objects: a fault ends with its block, and what runs
 * after it meets a working disk.
 */
#include <map>

#include "data/data_test.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_signals.h"
#include "support/hostile_disk.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FailingDisk : public DataTest {
 protected:
  template <class Fault, class... Arguments>
  void PlayThrough(std::errc reason, const Arguments&... arguments) {
    CatchQuitSignals();
    LaunchOn(Sample("veteran"));
    Progress(1);
    Quit();
    const auto before = Files();
    {
      const Fault fault(arguments...);
      // This start still reads step 1. Step 2 then lives in memory alone, as the save at the pause
      // fails; the `Launch` after the block quits first, with the disk working, and that writes
      // step 2.
      Launch();
      EXPECT_EQ(Progress(2), std::pair(1, 1));
      app->SetPaused(true);
      app->SetPaused(false);
      RunFrames(5);
    }
    EXPECT_TRUE(Files() == before);
    for (const char* file : {"GameData.gd", "preferences.json"})
      EXPECT_GT(Logged(fmt::format("{}.tmp: {}", file, std::make_error_code(reason).message())), 0) << file;

    // Once the disk works again, the next save makes up for the failed ones.
    Launch();
    EXPECT_EQ(Progress(3), std::pair(2, 2));
  }

 protected:
  // Moves the save and the preferences on, and returns where they stood.
  static std::pair<int, int> Progress(int step) {
    const std::pair before(User().level, Preferences::GetInt("Step"));
    User().level = step;
    Preferences::SetInt("Step", step);
    return before;
  }

  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& file : fs::directory_iterator(options.dataDir)) files[file.path()] = ReadFile(file.path());
    files.erase(options.dataDir / "analytics.jsonl");
    return files;
  }
};

TEST_F(FailingDisk, WhenItIsFullTheGamePlaysOnSaysWhyAndKeepsTheOldSave) {
  PlayThrough<FullDisk>(std::errc::file_too_large);
}

TEST_F(FailingDisk, WhenTheFolderIsUnwritableTheGamePlaysOnSaysWhyAndKeepsTheOldSave) {
  PlayThrough<LockedFolder>(std::errc::permission_denied, options.dataDir);
}

// The save and the preferences are one save: either of them in the way of its write fails both, and the next start
// reads the save before, both files of it.
TEST_F(FailingDisk, ASaveThatFailsInEitherFileLeavesTheOneBeforeWhole) {
  for (const char* blocked : {".GameData.gd.tmp", ".preferences.json.tmp"}) {
    SCOPED_TRACE(blocked);
    Launch();
    Progress(1);
    DataManager::Save();
    Preferences::AwaitSaved();
    // A folder that isn't empty holds the temporary file's name, so the file can't be opened
    // there, nor the folder removed by a plain remove.
    fs::create_directories(options.dataDir / blocked / "in the way");
    const int failures = Logged("[SaveData] Exception: GameData");
    Progress(2);
    DataManager::Save();
    Preferences::AwaitSaved();
    EXPECT_EQ(Logged("[SaveData] Exception: GameData"), failures + 1);
    // Quitting while the name is still blocked keeps step 2 from reaching the disk, so the start
    // below must find step 1.
    Quit();
    fs::remove_all(options.dataDir / blocked);
    Launch();
    EXPECT_EQ(Progress(0), std::pair(1, 1));
    Quit();
  }
}

TEST_F(FailingDisk, PreferencesThatCouldNotBeSetAsideAreSetAsideBeforeAnythingIsWrittenOverThem) {
  const std::string damaged = R"({"localize": "ru-RU", "currentStage": 7, )";
  ReplaceFile(options.dataDir / "preferences.json", damaged);
  {
    const LockedFolder fault(options.dataDir);
    Launch();
    // -1 is the fallback passed in, so the damaged text gave no value, not even the 7 that stands
    // before the cut.
    EXPECT_EQ(Preferences::GetInt("currentStage", -1), -1);
    EXPECT_EQ(Logged("could not be set aside"), 1);
  }
  Preferences::SetInt("Step", 1);
  Preferences::Save();
  Preferences::AwaitSaved();
  EXPECT_EQ(ReadFile(options.dataDir / "preferences.json.unreadable-1"), damaged);
  const auto written = Preferences::Parse(ReadFile(options.dataDir / "preferences.json"));
  EXPECT_TRUE(written && written->at("Step") == Preferences::Values::mapped_type(1));
}

// The save and the preferences may well be the player's, whatever the reason they could not be read.
TEST_F(FailingDisk, FilesThatAFolderWouldNotGiveAreKeptAsideOnceItDoesAndNeverWrittenOver) {
  CatchQuitSignals();
  const std::string save = Sample("veteran"), preferences = "{\"Step\": 7}\n";
  ReplaceFile(SavePath(), save);
  ReplaceFile(options.dataDir / "preferences.json", preferences);
  {
    const LockedFolder fault(options.dataDir, fs::perms::owner_exec);
    Launch();
    // Nothing could be read, so the game starts from zeros and moves to step 1. That may be
    // written only once both old files have new names.
    EXPECT_EQ(Progress(1), std::pair(0, 0));
    Preferences::Save();
  }
  Quit();
  EXPECT_EQ(ReadFile(SavePath().string() + ".unreadable-1"), save);
  EXPECT_EQ(ReadFile(options.dataDir / "preferences.json.unreadable-1"), preferences);
  Launch();
  EXPECT_EQ(Progress(2), std::pair(1, 1));
}

}  // namespace
