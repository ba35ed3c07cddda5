/*
 * Drives the advert manager inside the loaded services scene and checks the answers that callers
 * receive, the game's time scale, the journaled events and the room that the banner takes from
 * panels. Some tests press the on-screen controls of the default advert client. Others install a
 * scripted network before the services load and fire its callbacks by hand. The two asking helpers
 * append to one shared list of answers, so a test can check their order as well as their number.
 */
#include "audio_fx/particle_lock_at.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/online/advert_client.h"
#include "engine/online/online.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"
#include "match/debug_mode.h"
#include "quillkit/game_state_manager.h"
#include "services/ads_manager.h"
#include "services/services_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A network that does only what the test makes it report.
struct ScriptedNetwork final : AdvertClient {
  // Keeps the key so that a test can compare what arrived here with what the scene configured.
  void Initialize(const std::string& key, const std::vector<std::string>&) override { appKey = key; }
  std::string AdvertiserId() const override { return "advertiser-5678"; }
  bool IsRewardedAvailable() const override { return hasVideo; }
  // Videos and interstitials go into one list with the kind as prefix, which lets a test tell
  // which of them stood in for the other.
  void ShowRewarded(const std::string& placement) override { shown.push_back("video " + placement); }
  bool IsInterstitialReady() const override { return hasInterstitial; }
  // Only counts. The load stays pending until a test fires a callback such as
  // `interstitial.onLoadFailed`.
  void LoadInterstitial() override { ++interstitialLoads; }
  void ShowInterstitial(const std::string& placement) override { shown.push_back("interstitial " + placement); }
  void LoadBanner(const std::string&) override { ++bannerLoads; }
  void DestroyBanner() override {}

  std::string appKey;
  bool hasVideo = false;
  bool hasInterstitial = false;
  int interstitialLoads = 0;
  int bannerLoads = 0;
  std::vector<std::string> shown;
};

class Adverts : public ServicesTest {
 protected:
  // Call it before `LoadServices`, so that the services start up with this network. `Online` owns
  // the object and the reference only borrows it.
  static ScriptedNetwork& UseScriptedNetwork() {
    return Online::Use<AdvertClient>(std::make_unique<ScriptedNetwork>());
  }

  // The default wait gives the advert time to open but not to end. The callback writes to the
  // fixture whenever the answer comes, which may be long after this returns.
  void AskForVideo(double wait = 0.4) {
    AdsManager::ShowVideoReward([this](AdEvent answer) { answers.push_back(answer); }, "Ingame", "Shield");
    RunSeconds(wait);
  }

  void AskForInterstitial(double wait = 0.4) {
    AdsManager::ShowInterstitial([this](AdEvent answer) { answers.push_back(answer); }, "Result", "win");
    RunSeconds(wait);
  }

  // Collects over the whole test unless it is cleared, so later expectations list the earlier
  // answers too.
  std::vector<AdEvent> answers;
};

// The answer is withheld until the close button is pressed, even after the reward notice shows,
// and the game stays paused for just as long.
TEST_F(Adverts, AVideoWatchedToItsEndPaysOnceAndHoldsTheGameUntilClosed) {
  LoadServices();
  AskForVideo();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(GameStateManager::isBusy.Get());

  // The advert swallows the Back key while it is open. The same press at the end of the test gets
  // through, which shows that the key is released again.
  Input::PressKey(Key::Back);
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(Key::Back));

  RunSeconds(4);
  Tap("AdLikeButton");
  EXPECT_EQ(AdsManager::currentEvent.Get(), AdEvent::Click);
  EXPECT_THAT(answers, IsEmpty());
  RunSeconds(2);
  EXPECT_TRUE(Reads("Reward earned!"));
  EXPECT_EQ(Time::Scale(), 0);

  Tap("AdCloseButton");
  EXPECT_THAT(answers, ElementsAre(AdEvent::Success));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(DataManager::UserData()->TotalAdRewarded(), 1);
  // One watched video leaves this same entry twice in the attribution journal.
  const std::string attributed = R"(af_rewarded{"placement":"Ingame"})";
  EXPECT_THAT(NewEvents("attribution"), ElementsAre(attributed, attributed));
  Input::PressKey(Key::Back);
  RunFrames();
  EXPECT_TRUE(Input::KeyWentDown(Key::Back));
}

TEST_F(Adverts, AVideoClosedEarlyPaysNothingAndLeavesNoNotice) {
  LoadServices();
  AskForVideo(2);
  Tap("AdCloseButton");
  RunSeconds(1);
  EXPECT_FALSE(Reads("Time to show ads... please wait!"));
  // Runs past the moment at which the video would have ended, to catch a reward that comes late.
  // The only answer is `Show`, not `Success`.
  RunSeconds(6);
  EXPECT_THAT(answers, ElementsAre(AdEvent::Show));
  EXPECT_EQ(AdsManager::VideoRewardedCount.Get(), 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Adverts, NoneShowOfflineAndVideosReturnWithTheConnection) {
  // Set before `Restart`, so that the application comes up without a connection.
  options.offline = true;
  Restart();
  LoadServices();
  EXPECT_FALSE(Named("AdBanner").IsActive());
  AskForInterstitial(1.5);
  AskForVideo(1);
  EXPECT_THAT(answers, ElementsAre(AdEvent::NotAvailable, AdEvent::NotInternet));
  EXPECT_TRUE(Reads("Connection Error"));

  // Nothing is reloaded here: the next request alone has to notice that the connection is back.
  Device::ForceReachability(Reachability::CarrierDataNetwork);
  AskForVideo(1);
  EXPECT_TRUE(CanPress("AdCloseButton"));
}

// The first gap, counted from the banner, is 45 seconds, and the later ones, counted from an
// interstitial, are 60. With 60, a request after 58 seconds is refused and one 2 seconds later
// succeeds, so a refusal doesn't restart the wait.
TEST_F(Adverts, InterstitialsKeepTheirGapFromTheLastSuccessOfAnyKind) {
  LoadServices();
  // The banner's load is the first success.
  for (const double gap : {45, 60, 60}) {
    answers.clear();
    WallClock::Shift(gap - 2);
    AskForInterstitial();
    WallClock::Shift(2);
    AskForInterstitial();
    EXPECT_THAT(answers, ElementsAre(AdEvent::NotTimeToShow, AdEvent::Success)) << gap;
    Tap("AdCloseButton");
  }
}

// Requests 1 to 5 show interstitials, the sixth shows a video and the seventh an interstitial
// again, so the count starts over after the video.
TEST_F(Adverts, AVideoReplacesTheInterstitialAfterFive) {
  LoadServices();
  DataManager::GameConfig().adInterViewToReward = 5;
  for (int request = 1; request <= 7; ++request) {
    // Longer than the gap between interstitials, so that no request is refused for coming too
    // soon.
    WallClock::Shift(100);
    AskForInterstitial();
    EXPECT_EQ(Reads("Watch for your reward"), request == 6) << request;
    Tap("AdCloseButton");
  }
}

TEST_F(Adverts, OneKindStandsInForTheOtherOnlyWhenTheTuningAllows) {
  ScriptedNetwork& network = UseScriptedNetwork();
  network.hasInterstitial = true;
  LoadServices();
  DataManager::GameConfig().adRewardNotToInter = 0;
  // Without a video the manager keeps waiting: there is no answer at 3.1 seconds, but there is one
  // by 3.6. The ready interstitial is left alone because the tuning is 0.
  AskForVideo(3.1);
  EXPECT_THAT(answers, IsEmpty());
  RunSeconds(0.5);
  EXPECT_THAT(answers, ElementsAre(AdEvent::NotAvailable));

  DataManager::GameConfig().adRewardNotToInter = 1;
  AskForVideo(3.6);
  // The network reports nothing by itself, so the test plays the showing and closing that turn
  // into `Success`.
  network.interstitial.onShown();
  network.interstitial.onClosed();
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre(AdEvent::NotAvailable, AdEvent::Success));
  EXPECT_THAT(network.shown, ElementsAre("interstitial IngameShield"));
  EXPECT_THAT(NewEvents(), testing::Contains(R"(ad_rewardtointer{"placementName":"Ingame","itemId":"Shield"})"));
}

TEST_F(Adverts, TheDebugSwitchForcesTheStandIn) {
  // `extras` ends with a comma because `LoadServices` puts further objects right behind it in the
  // same JSON list.
  LoadServices(R"({"name": "Adverts", "components": {"AdsManager": {"testAutoSwitch": "Switch"}}})",
               R"({"name": "Switch", "components": {"Toggle": {"isOn": true}}},)");
  // The toggle is on, yet it counts only once debug mode is on as well.
  EXPECT_FALSE(AdsManager::TestAutoSwitch());
  DebugMode::SetIsDebugMode(true);
  AdsManager::instance->TestInterstitial();
  RunSeconds(0.4);
  EXPECT_TRUE(Reads("Watch for your reward"));
}

TEST_F(Adverts, OnlyTheFailureOfTheAdvertThatPausedTheGameResumesIt) {
  ScriptedNetwork& network = UseScriptedNetwork();
  network.hasVideo = true;
  LoadServices();
  // This pause belongs to the test and not to an advert, so a failed load must leave it in place.
  Time::SetScale(0);
  network.interstitial.onLoadFailed("no fill");
  RunFrames();
  EXPECT_EQ(Time::Scale(), 0);

  Time::SetScale(1);
  AskForVideo();
  // A failed interstitial load while the video is open mustn't resume the game. Only the failure
  // of the video itself does.
  network.interstitial.onLoadFailed("no fill");
  RunFrames();
  EXPECT_EQ(Time::Scale(), 0);
  network.rewarded.onShowFailed("broken");
  RunFrames();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(answers, ElementsAre(AdEvent::Fail));
}

TEST_F(Adverts, FailedLoadsAreRetriedThreeTimes) {
  ScriptedNetwork& network = UseScriptedNetwork();
  LoadServices();
  // Startup makes the first load and three failures add one each, giving 2, 3 and 4. The fourth
  // failure adds none, so the count stays at 4.
  for (const int loads : {2, 3, 4, 4}) {
    network.interstitial.onLoadFailed("no fill");
    network.banner.onLoadFailed("no fill");
    RunSeconds(3.1);
    EXPECT_EQ(network.interstitialLoads, loads);
    EXPECT_EQ(network.bannerLoads, loads);
  }
}

TEST_F(Adverts, KeysAndIdentifiersAreLoggedByTheirEndsOnly) {
  ScriptedNetwork& network = UseScriptedNetwork();
  // The device details are set before the services load, because the identifiers are logged during
  // startup. The platform decides that `appIdANDROID` is the key in use.
  Device::Info().platform = Platform::Android;
  Device::Info().uniqueId = "device-9012";
  Device::Info().advertising.id = "tracking-3456";
  LoadServices(R"({"name": "Adverts", "components": {"AdNetworkHelper": {"appIdANDROID": "secret-1234"}}})");
  EXPECT_EQ(network.appKey, "secret-1234");
  EXPECT_EQ(Logged("Init: ...1234 - UserId: ...9012 AdvertiserId: ...5678"), 1);
  EXPECT_EQ(Logged("advertisingId ...3456"), 1);
  // A sum of counts is zero only if none of the four beginnings was logged.
  EXPECT_EQ(Logged("secret") + Logged("device-") + Logged("tracking-") + Logged("advertiser-"), 0);
}

TEST_F(Adverts, PanelsClearTheBannerAtAnyScreenShapeUntilAdvertsAreRemoved) {
  LoadServices(R"({"name": "Adverts", "components": {"AdsManager": {"isRemoveAds": "NoAds"}}})",
               R"({"name": "Panel", "components": {"RectTransform": {"anchor": "stretch"}, "AdsBannerArea": {}}},
                  {"name": "NoAds", "components": {"Toggle": {}, "UIToggle": {}}},)");
  const RectTransform& panel = Named<RectTransform>("Panel");
  EXPECT_TRUE(Named("AdBanner").IsActive());
  EXPECT_NEAR(panel.Size().y, 1920 - 150, 0.1);
  // The 1170 pixels become 2340 canvas units, a scale of 2, while the banner still takes 150
  // units.
  Display::SetSize(540, 1170);
  RunFrames(2);
  EXPECT_NEAR(panel.Size().y, 2340 - 150, 0.1);

  // Switching the toggle back off doesn't bring the banner back: the removal lasts.
  for (const bool isOn : {true, false}) {
    Named<Toggle>("NoAds").SetIsOn(isOn);
    EXPECT_FALSE(Named("AdBanner").IsActive());
    EXPECT_NEAR(panel.Size().y, 2340, 0.1);
    // Outlasts the gap between adverts, so the refusal below comes from the removal and not from
    // the clock.
    WallClock::Shift(100);
    EXPECT_FALSE(AdsManager::IsTimeToShowAds());
  }
}

TEST_F(Adverts, AVideoForCoinsPaysAndSendsThemFlyingToTheCounter) {
  LoadServices("", R"({"name": "Offer", "position": [0, -600]},
    {"name": "Purse", "position": [300, 800], "components": {"Text": {}, "UITextNumber": {},
      "CoinManager": {"number": ".", "particle": "Coins", "defaultTarget": "."}}},
    {"name": "Coins", "components": {"ParticleSystem": {"effect": {"lifetime": 1}}, "ParticleLockAt": {}}},)");
  int arrived = 0;
  // Counts the calls and ignores their argument. One reward is expected to make 20 of them.
  CoinManager::Particle()->OnEmitDone.Add(&Named("Purse"), [&](int) { ++arrived; });
  CoinManager::GetByAds(Named("Offer").GetTransform(), "Shop", [this](AdEvent answer) { answers.push_back(answer); });
  RunSeconds(6);
  Tap("AdCloseButton");
  // Leaves the coins, whose effect has a lifetime of 1 second, time to reach the counter after the
  // advert closes.
  RunSeconds(2.5);
  EXPECT_THAT(answers, ElementsAre(AdEvent::Success));
  EXPECT_EQ(CoinManager::TotalCoin(), CoinManager::CoinByAds());
  EXPECT_TRUE(Reads(std::to_string(CoinManager::CoinByAds())));
  EXPECT_TRUE(Reads("Thanks for watching!"));
  EXPECT_EQ(arrived, 20);
}

}  // namespace
