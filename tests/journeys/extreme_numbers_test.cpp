/*
 * Feeds negative, huge and not-a-number values to the game through its save, its preferences and
 * its remote configuration, and expects battles that still reach a result. Each test writes its
 * files before the launch that reads them, then leaves the play to a bot.
 */
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/platform/http.h"
#include "support/filled_save.h"
#include "support/journey_test.h"

using namespace engine;

namespace {

constexpr double kLongestBattle = 300;

// One extreme, as each kind of file can spell it.
struct Extreme {
  const char* name;
  double number;
  // JSON has no NaN, but a server may send its name as text.
  const char* json;
  // Dates are kept as text in the preferences, so they need a spelling of their own.
  const char* date;
};

// GoogleTest finds this by the argument's type and names the case by it in its messages.
void PrintTo(const Extreme& extreme, std::ostream* out) { *out << extreme.name; }

class ExtremeNumbers : public JourneyTest, public testing::WithParamInterface<Extreme> {
 protected:
  static nlohmann::json ExtremeAt(std::initializer_list<const char*> keys) {
    nlohmann::json object;
    // The text is parsed, so "-1e300" becomes a number, while the quoted "NaN" becomes a JSON
    // string.
    for (const char* key : keys) object[key] = nlohmann::json::parse(GetParam().json);
    return object;
  }

  void AwaitResult() {
    Await(
        "a result", [&] { return State() == "Complete" || State() == "GameOver"; }, kLongestBattle);
  }
};

TEST_P(ExtremeNumbers, InTheSaveLeaveAGameThatPlays) {
  const std::string veteran = ReadFile(SourceFolder() / "tests/saves/veteran.gd");
  ReplaceFile(options.dataDir / "GameData.gd", SaveFilledWith(veteran, GetParam().number));
  Launch();
  Until("Idle");
  Do("bot battle");
  // A record with no time played goes straight into the first stage.
  if (!DataManager::IsFirstTime) {
    for (const char* button : {"IncomeButton", "ClaimIncome", "SquadUpgrade", "PlayButton"}) Tap(button);
  }
  AwaitResult();
  Wait(5);

  // The second launch reads what the first one left in the folder. The count of 2 below is one
  // good load for each launch.
  Launch();
  Until("Idle");
  EXPECT_EQ(Logged("[LoadData] Done: GameData"), 2);
  // The endless part needs a record at the highest level, so other records stop here.
  if (seen["level"] < UserData::kHighestLevel) return;
  Do("bot battle");
  Tap("EndlessButton");
  Await(
      "an enemy", [&] { return seen["enemies"] > 0; }, kLongestBattle);
  Wait(5);
}

TEST_P(ExtremeNumbers, InThePreferencesAndTheRemoteConfigurationLeaveAGameThatPlays) {
  nlohmann::json preferences = ExtremeAt({"GraphicManager", "isAutoPromtRate", "currentStage", "currentStageGroup",
                                          "lastCurrentStage", "localize", "session", "level_up", "ad_banner_show",
                                          "ad_interstitial_show", "SoundSwitch", "QualitySlider"});
  preferences["timeClaim"] = preferences["lastTimePromtRate"] = GetParam().date;
  ReplaceFile(options.dataDir / "preferences.json", preferences.dump());
  const nlohmann::json remote =
      ExtremeAt({"timePlayToShowAds", "timePlayReduceToShowAds", "suggestUpdateVersion", "autoInterToReward",
                 "adRewardNotToInter", "adInterViewToReward", "maxLevelDifficult", "winStreakStep", "winStreakScale",
                 "loseStreakStep", "loseStreakScale"});
  ReplaceFile(options.dataDir / "remote.json", remote.dump());
  options.remoteConfigUrl = FileUrl(options.dataDir / "remote.json");

  Launch();
  Do("bot career");
  AwaitResult();
  // After the result the bot must also get into a further battle.
  Until("Play", kLongestBattle);
  // Without a completed fetch the test would pass on the built-in tuning.
  EXPECT_GT(Logged("DoFetchRemoteData_Completed"), 0);
  // An extreme value in well-formed JSON must not make the whole file count as unreadable.
  EXPECT_EQ(Logged("unreadable"), 0);
}

// -1e300 fits a double but is far beyond a float, and 1e38 is still within a float's range of
// about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Journeys, ExtremeNumbers,
                         testing::Values(Extreme{"Negative", -HUGE_VAL, "-1e300", "01/01/0001 00:00:00"},
                                         Extreme{"Huge", HUGE_VAL, "1e38", "12/31/9999 23:59:59"},
                                         Extreme{"NotANumber", NAN, R"("NaN")", "NaN"}));

}  // namespace
