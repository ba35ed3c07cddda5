/*
 * Checks what reaches the journals when the game logs events, changes state, shows adverts or
 * updates the player's record. The same event can appear in the engine's journal and, in another
 * form, in the cloud's, while attribution and user properties have journals of their own.
 * `NewEvents` returns what a service has added since it was last asked, so each call uses up the
 * entries and the order of calls matters.
 */
#include "battle/event_id.h"
#include "battle/messages.h"
#include "data/data_manager.h"
#include "engine/platform/preferences.h"
#include "match/debug_mode.h"
#include "quillkit/event_dispatcher.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/attribution_helper.h"
#include "services/services_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Analytics : public ServicesTest {
 protected:
  // The cloud starts after the scene is loaded because `StartCloud` runs on the scene's
  // `CloudHelper`. The last two calls discard the startup entries of the engine and the cloud.
  // Other journals keep theirs, so a test that needs them empty must drain them itself.
  void SetUp() override {
    Start();
    LoadServices();
    StartCloud();
    NewEvents();
    NewEvents("analytics");
  }
};

// A name is cut to 32 characters before it is snake-cased. Thirty letters and `BcDropped` become
// thirty and `Bc`, then `_bc`, which makes 33, and the cloud cuts that to 32 again. A name that
// already has an underscore is only lowercased. Characters are counted, not bytes, so `È` survives
// as `è` and only the `é` is dropped.
TEST_F(Analytics, NamesAreCutAndSnakeCased) {
  const std::string a30(30, 'a');
  const struct {
    // `cloud` defaults to `engine`, so a row names it only where the two differ.
    std::string given, engine, cloud = engine;
  } cases[] = {
      {"WaveStart", "wave_start"},
      {"stage_WaveInit", "stage_waveinit"},
      {a30 + "BcDropped", a30 + "_bc", a30 + "_b"},
      {a30 + "bÈé", a30 + "bè"},
  };
  for (const auto& [given, engine, cloud] : cases) {
    AnalyticsManager::LogEvent(given);
    EXPECT_THAT(NewEvents(), ElementsAre(engine));
    EXPECT_THAT(NewEvents("analytics"), ElementsAre(cloud));
  }
  AnalyticsManager::LogEvent("");
  EXPECT_THAT(NewEvents(), IsEmpty());
}

TEST_F(Analytics, TheCloudGetsConvertedValuesAndNothingInDebugMode) {
  // One value for each conversion: keys are lowercased, `AllyJoin` is snake-cased, text with an
  // underscore is kept, the float is written as 0.1 and the flag becomes empty text.
  const OnlineValues values{{"itemId", "AllyJoin"}, {"Kept", "Ally_Join"}, {"n", 3}, {"share", 0.1f}, {"flag", true}};
  AnalyticsManager::LogEvent("pick", values);
  DebugMode::SetIsDebugMode(true);
  AnalyticsManager::LogEvent("pick", values);
  // The engine's journal gets both calls, while the cloud's has only the one made before debug
  // mode.
  EXPECT_EQ(NewEvents().size(), 2u);
  EXPECT_THAT(NewEvents("analytics"),
              ElementsAre(R"(pick{"itemid":"ally_join","kept":"Ally_Join","n":3,"share":0.1,"flag":""})"));
}

// Each change of state reports its own group of events in a fixed order, ending with the `stage_`
// entry. The level key is spelt with an `è` and must match exactly.
TEST_F(Analytics, WinsAndLossesAreReportedWhenTheyHappen) {
  DataManager::CurrentStage()->id = "s1";
  DataManager::CurrentSkin()->id = "scout";
  DataManager::CurrentWeapon()->id = "rifle";
  GameStateManager::Play();
  EXPECT_THAT(NewEvents(), ElementsAre("using_skin_scout", "using_weapon_rifle", "start_s1",
                                       R"(play_level{"lèvel":"s1"})", "stage_play"));
  GameStateManager::Complete();
  EXPECT_THAT(NewEvents(), ElementsAre("win_s1", R"(win_level{"lèvel":"s1"})", "stage_complete"));
  GameStateManager::GameOver();
  EXPECT_THAT(NewEvents(), ElementsAre("lose_s1", R"(lose_level{"lèvel":"s1"})", "stage_gameover"));

  // The index counts from zero and the report from one, so index 2 is journaled as wave 3.
  PostEvent(EventID::OnWaveStart, WaveInfo{.index = 2});
  GameStateManager::InitWave();
  PostEvent(EventID::OnUISkinBuy, *DataManager::CurrentSkin());
  EXPECT_THAT(NewEvents(),
              ElementsAre(R"(endless{"wave":3})", "stage_waveinit", R"(buy_skin_scout{"stage_id":"s1","index":0})"));
}

TEST_F(Analytics, EveryAdvertStatusIsReportedAndOnlyWatchedAdvertsAsSuccesses) {
  DataManager::CurrentStage()->id = "s3";
  DataManager::CurrentStage()->index = 2;
  const UserData& user = *DataManager::UserData();
  // Loading the services may already have counted a banner, so the test checks the increase and
  // not the total.
  const std::int64_t banners = user.TotalAdBanner();
  const struct {
    AdType type;
    AdEvent event;
    std::string placement, item;
    // `ad_success` carries the stage's id and leaves an empty item empty. The event named after
    // the advert's type carries the index plus one, here 3, and writes `Unknow` for empty text. A
    // banner's success gets only the second kind.
    std::vector<std::string> events;
  } cases[] = {
      {AdType::Interstitial,
       AdEvent::Success,
       "Result",
       "win",
       {R"(ad_success{"source":"Result_win","placementName":"Result","itemId":"win","stage":"s3"})", "af_inters",
        R"(interstitial_success{"source":"Result_win","placementName":"Result","itemId":"win","stage":"3"})"}},
      {AdType::VideoReward,
       AdEvent::Success,
       "Ingame",
       "",
       {R"(ad_success{"source":"Ingame_","placementName":"Ingame","itemId":"","stage":"s3"})", "af_reward",
        R"(videoreward_success{"source":"Ingame_Unknow","placementName":"Ingame","itemId":"Unknow","stage":"3"})"}},
      {AdType::Banner,
       AdEvent::Success,
       "",
       "",
       {R"(banner_success{"source":"Unknow_Unknow","placementName":"Unknow","itemId":"Unknow","stage":"3"})"}},
      {AdType::Interstitial,
       AdEvent::Show,
       "",
       "lose",
       {R"(interstitial_show{"source":"Unknow_lose","placementName":"Unknow","itemId":"lose","stage":"3"})"}},
      {AdType::VideoReward,
       AdEvent::NotInternet,
       "Shop",
       "Skin",
       {R"(videoreward_notinternet{"source":"Shop_Skin","placementName":"Shop","itemId":"Skin","stage":"3"})"}},
  };
  for (const auto& [type, event, placement, item, events] : cases) {
    AdsManager::SetStatus(type, event, placement, item);
    EXPECT_EQ(NewEvents(), events) << NameOf(type) << " " << NameOf(event);
  }
  EXPECT_EQ(user.TotalAdInterstitial(), 1);
  EXPECT_EQ(user.TotalAdRewarded(), 1);
  EXPECT_EQ(user.TotalAdBanner(), banners + 1);
}

TEST_F(Analytics, AttributionLabelsOnlyMilestones) {
  AttributionHelper::LoadEvent();
  // Fifteen calls leave seven entries: the first five, the tenth and a single `_n`. The stored
  // count still reaches 15, so calls without an entry are counted too.
  for (int i = 0; i < 15; ++i) AttributionHelper::Log(AttributionHelper::eventId::af_inters);
  std::vector<std::string> labels;
  for (const std::string& entry : NewEvents("attribution")) labels.push_back(Split(entry, '{')[0]);
  EXPECT_THAT(labels, ElementsAre("af_inters_1", "af_inters_2", "af_inters_3", "af_inters_4", "af_inters_5",
                                  "af_inters_10", "af_inters_n"));
  EXPECT_EQ(Preferences::GetInt("af_inters"), 15);
}

TEST_F(Analytics, TheJournalIsRotatedAndSurvivesMalformedText) {
  const std::string megabyte(1 << 20, 'x');
  // The stray byte isn't valid UTF-8, and the journal's reader would throw if it were written as
  // it is. Four entries take the file past 4 MiB and it is moved aside, so the fifth starts a new
  // one. `NewEvents` reads only the current file and must not have been asked for this service
  // before, or its remembered count would belong to the old file.
  for (int i = 0; i < 5; ++i) CloudHelper::SetUser("Long", megabyte + "\xff");
  EXPECT_LT(std::filesystem::file_size(options.dataDir / "analytics.jsonl"), 2u << 20);
  EXPECT_GT(std::filesystem::file_size(options.dataDir / "analytics.1.jsonl"), 4u << 20);
  EXPECT_EQ(NewEvents("user_property").size(), 1u);
}

TEST_F(Analytics, TheRecordMirrorsOnlyTheChangesThatItAccepts) {
  UserData& user = *DataManager::UserData();
  NewEvents("user_property");
  // The repeated 3 changes nothing and is not journaled. The 0 resets the streak but is refused
  // for the total, which is why only `WinStreak` reports it. The factor takes the total to
  // 15000000000, beyond 32 bits.
  for (const int value : {3, 3, 0}) {
    user.SetWinStreak(value);
    user.SetTotalPlay(value * 5'000'000'000);
  }
  EXPECT_THAT(
      NewEvents("user_property"),
      ElementsAre(R"(WinStreak{"value":"3"})", R"(TotalPlay{"value":"15000000000"})", R"(WinStreak{"value":"0"})"));
}

TEST_F(Analytics, AButtonReportsItsClicksByItsName) {
  Restart();
  LoadServices("", R"({"template": "ui/widgets/button", "name": "PlayNow", "components": {"ButtonAnalytics": {}}},)");
  // Drops what the second startup journaled, so that only the click remains.
  NewEvents();
  Tap("PlayNow");
  EXPECT_THAT(NewEvents(), ElementsAre("playnow_click"));
}

}  // namespace
