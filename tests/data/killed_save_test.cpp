#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "data/data_test.h"
#include "engine/platform/preferences.h"

using namespace engine;

namespace {

constexpr int kUsualKills = 40;
// Several saves, on an ordinary disk.
constexpr int kLongestLifeMicroseconds = 20'000;
constexpr const char* kKey = "Generation";

// A process that does nothing but save. Each save has a number, kept as the coins and as a preference, which must
// agree after a kill at any instant.
class KilledSave : public DataTest {
 protected:
  // In memory that both processes see.
  struct Report {
    std::atomic<bool> hasLoaded = false;
    std::atomic<int> loadedSave = 0;
    std::atomic<int> loadedPreferences = 0;
    std::atomic<int> begun = 0;
    std::atomic<int> finished = 0;
  };

  ~KilledSave() override { munmap(&report, sizeof report); }

  // The process's time counts from its load, or from its first finished save. Returns whether it lived to be killed.
  bool RunAndKill(bool savesFirst, std::chrono::microseconds life) {
    const int newest = report.begun;
    report.hasLoaded = false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) SaveForEver();
    int status = 0;
    while (!report.hasLoaded || (savesFirst && report.finished <= newest)) {
      if (waitpid(child, &status, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir))
      names.push_back(file.path().filename());
    return names;
  }

  Report& report =
      *new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report;

 private:
  [[noreturn]] void SaveForEver() noexcept {
    // In case the test itself is killed first.
    alarm(60);
    Launch();
    report.loadedSave = User().TotalCoin();
    report.loadedPreferences = Preferences::GetInt(kKey);
    // What was loaded is what the next start must at least find.
    report.finished = std::min(report.loadedSave.load(), report.loadedPreferences.load());
    report.hasLoaded = true;
    for (;;) {
      const int generation = ++report.begun;
      // The purse saves as it changes, so it goes last.
      Preferences::SetInt(kKey, generation);
      User().SetTotalCoin(generation);
      app->SetPaused(true);
      report.finished = generation;
      app->SetPaused(false);
    }
  }
};

TEST_F(KilledSave, TheNextStartLoadsTheLastSaveOrTheOneBeforeAndNothingPilesUp) {
  const char* wanted = std::getenv("KILLS");
  const int kills = wanted ? std::atoi(wanted) : kUsualKills;
  RandomStream random(1);
  int halfWritten = 0;
  for (int round = 0; round <= kills; ++round) {
    SCOPED_TRACE(round);
    const auto lastOrBefore = testing::AllOf(testing::Ge(report.finished.load()), testing::Le(report.begun.load()));
    ASSERT_TRUE(RunAndKill(round % 2 == 1, std::chrono::microseconds(random.Range(0, kLongestLifeMicroseconds))));
    ASSERT_THAT(report.loadedSave.load(), lastOrBefore);
    // One whole save, never the save of one and the preferences of another.
    ASSERT_EQ(report.loadedSave.load(), report.loadedPreferences.load());
    ASSERT_THAT(Files(), testing::IsSubsetOf({"GameData.gd", ".GameData.gd.tmp", "preferences.json",
                                              ".preferences.json.tmp", "analytics.jsonl"}));
    halfWritten += std::ranges::any_of(Files(), [](const std::string& name) { return name.ends_with(".tmp"); });
  }
  EXPECT_GT(halfWritten, 0) << "no kill came during a write";
  std::cout << kills << " kills in " << report.begun << " saves; " << halfWritten << " left a temporary file\n";
}

}  // namespace
