#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/online/analytics_clients.h"
#include "engine/platform/quit_signals.h"
#include "support/engine_test.h"
#include "support/hostile_disk.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using ReplacedFile = EngineTest;

TEST_F(ReplacedFile, StaysWholeWhenTwoWriteItAtOnce) {
  const std::filesystem::path path = options.dataDir / "shared";
  const std::string brief(10, 'a'), lengthy(10'000, 'b');
  const auto keepWriting = [&](const std::string& bytes) {
    for (int i = 0; i < 30; ++i) {
      ASSERT_NO_THROW(ReplaceFile(path, bytes));
      const std::string found = ReadFile(path);
      ASSERT_TRUE(found == brief || found == lengthy);
    }
  };
  const std::jthread other(keepWriting, brief);
  keepWriting(lengthy);
}

TEST_F(ReplacedFile, NeverWritesThroughALinkAtItsTemporaryName) {
  const fs::path victim = options.dataDir / "victim", path = options.dataDir / "save";
  ReplaceFile(victim, "theirs");
  for (const char* bytes : {"first", "second"}) {
    fs::create_symlink(victim, options.dataDir / ".save.tmp");
    ReplaceFile(path, bytes);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_FALSE(fs::exists(fs::symlink_status(options.dataDir / ".save.tmp")));
  }
  EXPECT_EQ(ReadFile(victim), "theirs");
}

TEST_F(ReplacedFile, GivesUpSoonOnAFolderThatAnotherKeepsLockedAndKeepsTheOldFile) {
  // No game holds the folder, which would keep every other program out.
  Quit();
  const fs::path path = options.dataDir / "save";
  ReplaceFile(path, "old");
  const int folder = open(options.dataDir.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  // Lets go in the end, so that a writer that waits for ever fails here rather than hangs.
  const std::jthread other([folder](std::stop_token stop) {
    std::mutex guard;
    std::unique_lock lock(guard);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(5), [] { return false; });
    close(folder);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(ReplaceFile(path, "new"), std::system_error);
  // Well within a frame or two, so that a save that meets such a lock holds no game up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_EQ(ReadFile(path), "old");
}

// What is held is the folder itself: another that takes its name, or the link that led to it, leads no save astray.
TEST_F(ReplacedFile, WritesOnlyIntoTheFolderThatItsHolderBeganWith) {
  const fs::path real = options.dataDir.parent_path() / (options.dataDir.filename().string() + "-real");
  const fs::path link = options.dataDir.parent_path() / (options.dataDir.filename().string() + "-link");
  fs::create_directory(real);
  fs::create_directory_symlink(real, link);
  Quit();
  options.dataDir = link;
  Start();
  EXPECT_EQ(app->DataFolder(), real);

  const fs::path held = options.dataDir / "held", moved = options.dataDir / "moved";
  fs::create_directory(held);
  const HeldFolder hold(held);
  ReplaceFile(held / "save", "ours");
  fs::rename(held, moved);
  fs::create_directory(held);
  EXPECT_THROW(ReplaceFile(held / "save", "astray"), std::system_error);
  EXPECT_FALSE(fs::exists(held / "save"));
  EXPECT_EQ(ReadFile(moved / "save"), "ours");
  fs::remove_all(real);
  fs::remove(link);
}

// One that could not be read at first is held from the first save that can, unless another got it meanwhile.
TEST_F(ReplacedFile, HoldsAFolderThatCouldNotBeReadOnceItCan) {
  const fs::path folder = options.dataDir / "late";
  fs::create_directory(folder);
  std::optional<HeldFolder> hold;
  {
    const LockedFolder fault(folder, fs::perms::owner_read);
    hold.emplace(folder);
  }
  const auto isFree = [&] {
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool isLocked = flock(other, LOCK_EX | LOCK_NB) == 0;
    close(other);
    return isLocked;
  };
  const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  // A refusal of the system, like any other that a save meets.
  try {
    ReplaceFile(folder / "save", "first");
    ADD_FAILURE() << "wrote into a folder that another holds";
  } catch (const std::system_error& error) {
    EXPECT_TRUE(dynamic_cast<const FolderInUse*>(&error)) << error.what();
  }
  close(other);
  EXPECT_TRUE(isFree());
  ReplaceFile(folder / "save", "second");
  EXPECT_FALSE(isFree());
  EXPECT_EQ(ReadFile(folder / "save"), "second");
}

using FileReading = EngineTest;

TEST_F(FileReading, TakesOnlyARegularFileOfAFittingSizeAndNeverWaits) {
  const fs::path pipe = options.dataDir / "pipe", folder = options.dataDir / "folder", file = options.dataDir / "file";
  const PlantedPipes pipes({pipe});
  fs::create_directory(folder);
  ReplaceFile(file, std::string(1000, 'x'));
  EXPECT_FALSE(pipes.Stall(5, [&] { EXPECT_THROW(ReadFile(pipe), std::system_error); }));
  for (const fs::path& unreadable : {folder, fs::path("/dev/zero"), options.dataDir / "none"}) {
    EXPECT_THROW(ReadFile(unreadable), std::system_error) << unreadable;
  }
  EXPECT_THROW(ReadFile(file, 999), std::system_error);
  EXPECT_EQ(ReadFile(file, 1000).size(), 1000u);
}

class Journal : public EngineTest {
 protected:
  fs::path File() const { return options.dataDir / "analytics.jsonl"; }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const std::string& line : Split(ReadFile(File()), '\n')) {
      if (!line.empty()) names.push_back(nlohmann::json::parse(line).at("name"));
    }
    return names;
  }

  const std::unique_ptr<AnalyticsClient> analytics = AnalyticsClient::Embedded();
};

TEST_F(Journal, KeepsEveryLineWholeWhenTheDiskFillsOrAnotherTore) {
  CatchQuitSignals();
  analytics->LogEvent("first", {});
  {
    const FullDisk full(fs::file_size(File()) + 20);
    analytics->LogEvent("second", {{"long", std::string(100, 'x')}});
  }
  analytics->LogEvent("third", {});
  EXPECT_EQ(Names(), (std::vector<std::string>{"first", "third"}));

  // What a process that was killed while it wrote left.
  Restart();
  const std::string torn = ReadFile(File()) + R"({"service": "analytics", "na)";
  ReplaceFile(File(), torn);
  AnalyticsClient::Embedded()->LogEvent("fourth", {});
  const std::string after = ReadFile(File());
  EXPECT_TRUE(after.starts_with(torn + "\n")) << after;
  EXPECT_TRUE(Contains(after.substr(torn.size()), "\"fourth\"")) << after;
}

TEST_F(Journal, NeverWritesThroughALink) {
  const fs::path victim = options.dataDir / "victim";
  ReplaceFile(victim, "theirs");
  fs::create_symlink(victim, File());
  analytics->LogEvent("first", {});
  EXPECT_EQ(ReadFile(victim), "theirs");
  EXPECT_EQ(Logged("Cannot write"), 1);
  // Off for the run, rather than tried again at every event.
  fs::remove(File());
  analytics->LogEvent("second", {});
  EXPECT_FALSE(fs::exists(File()));
}

// Only something other than a file at its name keeps the journal off.
TEST_F(Journal, BeginsOnceAFolderThatTookNoFileOrGaveNoneLetsIt) {
  for (const fs::perms denied : {fs::perms::owner_write, fs::perms::owner_exec}) {
    Restart();
    fs::remove(File());
    {
      const LockedFolder fault(options.dataDir, denied);
      analytics->LogEvent("lost", {});
    }
    analytics->LogEvent("kept", {});
    EXPECT_EQ(Names(), std::vector<std::string>{"kept"}) << static_cast<int>(denied);
  }
}

// A file with another name is someone else's as well, wherever that name is.
TEST_F(Journal, SetsAsideAFileWithAnotherNameAndBeginsAnother) {
  const fs::path victim = options.dataDir / "victim";
  ReplaceFile(victim, "theirs\n");
  fs::create_hard_link(victim, File());
  analytics->LogEvent("first", {});
  EXPECT_EQ(ReadFile(victim), "theirs\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"first"});
  EXPECT_EQ(fs::hard_link_count(File().string() + ".unreadable-1"), 2u);
}

// Absence is no failure: a file that comes later is ours to write.
TEST_F(ReplacedFile, MovesNothingAsideThatIsNotThere) {
  const fs::path path = options.dataDir / "save";
  EXPECT_EQ(MoveAside(path), std::nullopt);
  fs::create_symlink("nowhere", path);
  EXPECT_EQ(ReadFileIfAny(options.dataDir / "none"), std::nullopt);
  EXPECT_THROW(ReadFileIfAny(path), std::system_error);
  fs::remove(path);
  ReplaceFile(path, "theirs");
  EXPECT_EQ(ReplaceFile(path, "ours"), std::nullopt);
  EXPECT_EQ(ReadFile(path), "ours");
  EXPECT_FALSE(fs::exists(path.string() + ".unreadable-1"));
}

}  // namespace
