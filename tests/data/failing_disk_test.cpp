#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <map>

#include "data/data_test.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_signals.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// While it lives, every write fails after a file's first few bytes.
class FullDisk {
 public:
  explicit FullDisk(const fs::path&) {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{8, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

 private:
  rlimit usual{};
};

// While it lives, the folder takes no new file. Not from root either, who gives up the power to ignore permissions.
class LockedFolder {
 public:
  explicit LockedFolder(fs::path path) : folder(std::move(path)) {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    syscall(SYS_capget, &header, usual);
    __user_cap_data_struct humble[] = {usual[0], usual[1]};
    humble[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, humble);
  }
  ~LockedFolder() {
    syscall(SYS_capset, &header, usual);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  }

 private:
  fs::path folder;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct usual[_LINUX_CAPABILITY_U32S_3]{};
};

class FailingDisk : public DataTest {
 protected:
  template <class Fault>
  void PlayThrough(std::errc reason) {
    CatchQuitSignals();
    LaunchOn(Sample("veteran"));
    Progress(1);
    Quit();
    const auto before = Files();
    {
      const Fault fault(options.dataDir);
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

 private:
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
  PlayThrough<LockedFolder>(std::errc::permission_denied);
}

}  // namespace
