// See "Never stuck" in docs/robustness.md.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "journeys/random_play/random_player.h"
#include "journeys/random_play/refereed_journey.h"
#include "match/debug_mode.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kSecondsOfAbuse = 300;
constexpr const char* kStartDate = "2026-12-01T12:00:00";

enum class Save { New, Rich, Debugging, Veteran, OutOfDate };
constexpr int kKindsOfSave = 5;

// TORVANE_SEEDS is one seed, or a range such as 1-200.
auto Seeds() {
  int first = 1, last = kKindsOfSave;
  if (const char* text = std::getenv("TORVANE_SEEDS"); text && std::sscanf(text, "%d-%d", &first, &last) == 1)
    last = first;
  return testing::Range(first, last + 1);
}

class RandomPlay : public RefereedJourney, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.seed = GetParam();
    WriteSave(static_cast<Save>(GetParam() % kKindsOfSave));
    options.simulatedDate = DateTime::Parse(kStartDate);
    BeginReplay();
    Launch();
    CallReferee();
  }

  void TearDown() override {
    if (!HasFailure()) fs::remove_all(replayFolder);
    if (HasFailure()) std::cout << "To see it again: sh " << (replayFolder / "replay").string() << '\n';
  }

  void Run(const std::string& command) override {
    script << command << std::endl;
    RefereedJourney::Run(command);
  }

 private:
  void WriteSave(Save save) {
    if (save == Save::New) return;
    if (save == Save::Veteran) {
      fs::copy_file(SourceFolder() / "tests/saves/veteran.gd", options.dataDir / "GameData.gd");
      return;
    }
    if (save == Save::OutOfDate) return OfferUpdate();
    Launch();
    Until("LoadGame");
    Enrich();
    if (save == Save::Debugging) DebugMode::SetIsDebugMode(true);
    Quit();
  }

  // Anywhere in the campaign, with half the cards, and with too few upgrades more often than not.
  void Enrich() {
    RandomStream chance(GetParam());
    UserData& user = *DataManager::UserData();
    user.level = chance.Range(4, 20);
    for (int stage = 0; stage < user.level; ++stage) DataManager::StageGroupAsset->NextStage();
    if (chance.Value() < 0.3f) user.SetUpgradeSquad(12);
    CoinManager::SetTotalCoin(chance.Value() < 0.5f ? 100 : 20000);
    for (const Asset<InteractData>& card : DataManager::InteractsAsset->list) card->isUnlocked |= chance.Value() < 0.5f;
  }

  // The answer is fetched beforehand: the cache gives it in the same frame every time, as a worker thread would not.
  void OfferUpdate() {
    fs::create_directories(replayFolder);
    std::ofstream(replayFolder / "remote.json") << R"({"suggestUpdateVersion": 2000000000})";
    options.remoteConfigUrl = "file://" + (replayFolder / "remote.json").string();
    options.simulatedDate = DateTime::Parse(kStartDate);
    Launch();
    while (!fs::exists(options.dataDir / "remote-config.cache")) Wait(0.1);
    Quit();
  }

  // Written as the run goes, so that it outlasts a crash.
  void BeginReplay() {
    fs::create_directories(replayFolder);
    fs::remove_all(replayFolder / "save");
    fs::copy(options.dataDir, replayFolder / "save", fs::copy_options::recursive);
    script.open(replayFolder / "script");
    std::ofstream(replayFolder / "replay") << fmt::format(
        "cd '{}' && rm -rf data && cp -r save data &&\n"
        "LANGUAGE=en '{}' --data-dir data --seed {} --date {} --remote-config '{}' <script\n",
        replayFolder.string(), (programs / "playtest").string(), GetParam(), kStartDate, options.remoteConfigUrl);
    script << "wait 0\n";
  }

  const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
  const fs::path replayFolder = programs / "random-play" / std::to_string(GetParam());
  std::ofstream script;
};

TEST_P(RandomPlay, LeavesAGameThatCanBePlayedOn) {
  // Its chance must not be the game's, which starts from the same seed.
  RandomPlayer(~static_cast<std::uint64_t>(GetParam()), [this](const std::string& command) {
    Run(command);
  }).Play(kSecondsOfAbuse);
  std::cout << fmt::format("reached: {}\n", fmt::join(referee->reached, " "));
  ExpectAnotherResult();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, Seeds(), testing::PrintToStringParamName());

}  // namespace
