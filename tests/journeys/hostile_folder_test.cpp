// The game on a data folder where someone has planted links and pipes in place of its files.
#include "engine/core/files.h"
#include "engine/platform/http.h"
#include "support/hostile_disk.h"
#include "support/journey_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class HostileFolder : public JourneyTest {
 protected:
  void SetUp() override {
    // The remote configuration comes from a file in the same folder, so the tests need no network.
    ReplaceFile(options.dataDir / "remote.json", R"({"suggestUpdateVersion": 0})");
    options.remoteConfigUrl = FileUrl(options.dataDir / "remote.json");
  }

  // Starts the game, waits for the main screen, and quits.
  void PlayAndQuit() {
    Relaunch();
    Quit();
  }

  fs::path File(const std::string& name) const { return options.dataDir / name; }
};

TEST_F(HostileFolder, ALinkWhereTheGameWritesIsNeverWrittenThrough) {
  const fs::path victims = options.dataDir / "victims";
  fs::create_directory(victims);
  const char* names[] = {".GameData.gd.tmp", ".preferences.json.tmp", ".remote-config.cache.tmp", "analytics.jsonl"};
  for (const char* name : names) {
    // The file must exist before the launch, and its content is the mark: a write through the link
    // would change it.
    ReplaceFile(victims / name, "theirs");
    fs::create_symlink(victims / name, File(name));
  }
  PlayAndQuit();
  // Shows that the game got as far as fetching, so the untouched files mean something.
  EXPECT_GT(Logged("DoFetchRemoteData_Completed"), 0);
  for (const char* name : names) EXPECT_EQ(ReadFile(victims / name), "theirs") << name;
  for (const char* name : {"GameData.gd", "preferences.json", "remote-config.cache"}) {
    // symlink_status looks at the link itself. Plain status would follow a link to a regular file
    // and pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File(name)))) << name;
  }
}

TEST_F(HostileFolder, APipeInPlaceOfAFileIsUnreadableAndKeptAsideWhereItIsTheGamesOwn) {
  const PlantedPipes pipes(
      {File("GameData.gd"), File("preferences.json"), File("remote-config.cache"), File(".probe")});
  // Opening a pipe to read normally blocks until someone writes, so a careless open would hang the
  // launch or the quit.
  EXPECT_FALSE(pipes.Stall(20, [&] { PlayAndQuit(); }));
  // The save and the preferences are moved aside under a new name, still as pipes, and regular
  // files take their places.
  for (const char* name : {"GameData.gd", "preferences.json"}) {
    EXPECT_TRUE(fs::is_fifo(File(name + std::string(".unreadable-1")))) << name;
  }
  for (const char* name : {"GameData.gd", "preferences.json", "remote-config.cache"}) {
    EXPECT_TRUE(fs::is_regular_file(File(name))) << name;
  }
}

TEST_F(HostileFolder, TuningFromAPipeIsRefusedAndQuittingWaitsOnNothing) {
  const PlantedPipes pipes({File("tuning")});
  // Replaces the address from SetUp, so the fetch itself meets the pipe.
  options.remoteConfigUrl = FileUrl(File("tuning"));
  EXPECT_FALSE(pipes.Stall(20, [&] { PlayAndQuit(); }));
}

}  // namespace
