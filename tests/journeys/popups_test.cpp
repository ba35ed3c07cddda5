/*
 * Works the income case, the gift, the rating prompt, the settings and the debug panel by tapping
 * their controls, and checks coins, stored values, opened addresses and reported events. Tests
 * move the clock instead of waiting, and set the user record or the tuning directly where playing
 * up to it would take long. A relaunch in the middle of a test shows what was really saved.
 */
#include "audio_fx/music_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/ui/slider.h"
#include "journeys/menus_journey.h"
#include "match/debug_mode.h"
#include "match/quality_manager.h"
#include "services/ads_manager.h"
#include "support/analytics_journal.h"
#include "ui/popups/popup_rating.h"
#include "ui/popups/popup_reward.h"
#include "ui/popups/ui_reward.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_vibrate.h"

using namespace engine;

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class Income : public MenusJourney {
 protected:
  static constexpr int kFullCase = 1000;

  // A new player's case is full.
  void SetUp() override {
    // Leaves the popup open on a full case, so a test can claim at once.
    OpenMainScreen();
    Tap("IncomeButton");
    AwaitText("Case is full! Claim NOW!");
  }

  void Claim() {
    // The wait outlasts the case's shake, after which the coins are paid.
    Tap("ClaimIncome");
    Wait(2);
  }

  void OpenAfter(int seconds) {
    // A negative number sets the clock back, and 0 just opens the popup.
    Do(fmt::format("clock {}", seconds));
    Tap("IncomeButton");
    Wait(0.5);
  }
};

TEST_F(Income, HoursAwayFillTheCaseAndAClockSetBackTakesNothing) {
  Claim();
  EXPECT_EQ(Coins(), kFullCase);
  // The case gains 100 coins an hour, so an hour and a half makes 150.
  OpenAfter(kHour + kHour / 2);
  EXPECT_TRUE(Reads("150"));
  Tap("Close");
  OpenAfter(-kHour);
  EXPECT_TRUE(Reads("150"));

  // The hour in the background adds 100 to the 150 already there, even though the clock was set
  // back before.
  Do("background");
  Wait(kHour);
  Do("foreground");
  Claim();
  EXPECT_EQ(Coins(), kFullCase + 250);
}

TEST_F(Income, TheCaseFillsWhileTheGameIsClosed) {
  Claim();
  // The clock moves before the relaunch, so the two hours are found on loading: 2 x 100 coins.
  Do(fmt::format("clock {}", 2 * kHour));
  Relaunch();
  OpenAfter(0);
  Claim();
  EXPECT_EQ(Coins(), kFullCase + 200);
}

TEST_F(Income, AVideoTriplesTheClaim) {
  Tap("ClaimIncomeByAdvert");
  WatchAdvert();
  Wait(2);
  EXPECT_EQ(Coins(), 3 * kFullCase);
  EXPECT_LT(User().RewardIncome(), 1);
}

TEST_F(Income, AClaimIsPaidOnceWhenTheGameIsPausedDuringItsShake) {
  Tap("ClaimIncome");
  Do("background");
  // Reads the record back from disk, so the next line proves that the claim was saved when the
  // game went to the background. Coming back must then not pay it a second time.
  DataManager::Load();
  EXPECT_EQ(User().TotalCoin(), kFullCase);
  Do("foreground");
  Wait(2);
  EXPECT_EQ(Coins(), kFullCase);
}

TEST_F(Income, AClaimSurvivesQuittingDuringItsShake) {
  Tap("ClaimIncome");
  // The claim is still unpaid at this moment, so the coins found after the relaunch come from the
  // quit or the new start.
  ASSERT_EQ(Coins(), 0);
  Relaunch();
  EXPECT_EQ(Coins(), kFullCase);
  EXPECT_LT(User().RewardIncome(), 1);
}

using Gift = MenusJourney;

TEST_F(Gift, IsHandedOutOnceWhicheverWayItIsTaken) {
  OpenMainScreen();
  for (const std::string button : {"OpenGift", "TakeGift", ""}) {
    int taken = 0;
    // When no button is named, the last argument is true and the gift must be taken without a tap.
    PopupReward::Show(
        {}, [&] { ++taken; }, "a gift", "", button.empty());
    AwaitText("A GIFT");
    if (!button.empty()) Tap(button);
    Wait(3);
    EXPECT_EQ(taken, 1) << button;
    EXPECT_FALSE(Reads("A GIFT")) << button;
  }
}

TEST_F(Gift, TheBarCountsWinsInCyclesOfTheTunedLength) {
  OpenMainScreen();
  UIReward& bar = Make<UIReward>();
  // Cycle, wins and the expected share. 7 wins in cycles of 5 leave 2, so 2 / 5 = 0.4, while 10
  // wins show a full bar and not an empty one. A cycle of 0 must give a full bar and no division
  // by zero.
  const std::tuple<int, int, float> cases[] = {{5, 0, 0}, {5, 7, 0.4f}, {5, 10, 1}, {4, 9, 0.25f}, {0, 10, 1}};
  for (const auto& [cycle, wins, share] : cases) {
    DataManager::GameConfig().rewardCount = cycle;
    User().SetTotalWin(wins);
    bar.Init();
    Wait(0.5);
    EXPECT_FLOAT_EQ(bar.Process(), share) << wins << " wins in cycles of " << cycle;
  }
}

class Rating : public MenusJourney {
 protected:
  void SetUp() override {
    OpenMainScreen();
    // With a period of 1, every win is one at which the prompt may come.
    DataManager::GameConfig().promtRateAtWin = 1;
    // No interstitial gets in the way.
    User().SetIsRemovedAds(true);
  }

  // Begins on the main screen. If an offer is due, it is showing on return.
  void WinAndGoOn() {
    Tap("PlayButton");
    Until("Play");
    Do("key =");
    Tap("CoinCard/Claim");
    Tap("NextButton");
    Wait(1);
  }
};

TEST_F(Rating, AHighRatingOpensTheStoreAndRestsAWeek) {
  WinAndGoOn();
  Tap("Star5");
  AwaitText("Thanks for your rating!");
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre(UIManager::shareUrl.Value()));
  // The stored time lies in the future: the rest is kept by moving the date a week ahead. The 10
  // seconds allow for the time the test itself takes.
  EXPECT_NEAR(PopupRating::LastTimePromtRate() - DateTime::Now(), 7 * kDay, 10);
  EXPECT_FALSE(PopupRating::IsAutoPromtRate());
}

TEST_F(Rating, ALowRatingStaysInTheGame) {
  WinAndGoOn();
  Tap("Star2");
  AwaitText("Thanks for your rating!");
  EXPECT_TRUE(Device::OpenedUrls().empty());
  EXPECT_NEAR(PopupRating::LastTimePromtRate() - DateTime::Now(), 3 * kDay, 10);
}

TEST_F(Rating, AfterLaterTheStoreAsksADayOn) {
  WinAndGoOn();
  EXPECT_TRUE(Reads("RATE US"));
  EXPECT_FALSE(Reads("LATER"));
  Tap("RateLater");
  // A second win on the same day must not open the store.
  WinAndGoOn();
  EXPECT_TRUE(Device::OpenedUrls().empty());

  Do(fmt::format("clock {}", kDay));
  WinAndGoOn();
  // After a day the store is opened without the game's own prompt.
  EXPECT_FALSE(Reads("RATE US"));
  EXPECT_EQ(Device::OpenedUrls().size(), 1u);
}

TEST_F(Rating, EveryOfferAndAnswerIsReported) {
  // No button stands for the offer that goes straight to the store's review.
  const struct {
    std::string button;
    bool isAuto;
    std::vector<std::string> events;
  } cases[] = {
      {"Star4", false, {"rate_offer", "rate_high"}},
      {"Star3", false, {"rate_offer", "rate_low_star3"}},
      {"RateLater", false, {"rate_offer", "rate_close"}},
      {"", true, {"rate_offer"}},
  };
  AnalyticsJournal journal;
  for (const auto& [button, isAuto, events] : cases) {
    SCOPED_TRACE(button);
    PopupRating::SetIsAutoPromtRate(isAuto);
    // A date long past makes the offer due again, whatever rest the previous case has set.
    PopupRating::SetLastTimePromtRate(DateTime(1999, 1, 1));
    // Discards what was reported so far, so the later call returns the events of this case.
    journal.NewEvents(options.dataDir);
    WinAndGoOn();
    if (!button.empty()) Tap(button);
    Wait(1);
    std::vector<std::string> reported = journal.NewEvents(options.dataDir);
    std::erase_if(reported, [](const std::string& event) { return !event.starts_with("rate_"); });
    EXPECT_EQ(reported, events);
  }
}

TEST_F(Rating, IsDueOnlyAtTheTunedWin) {
  Tap("PlayButton");
  Until("Play");
  // During a battle the prompt is not due, even with a period of 1, so the cases below wait for
  // the win.
  EXPECT_FALSE(PopupRating::IsTimeToPromtRate());
  Do("key =");
  Until("Complete");
  // Period, runs and whether it is due. The finished runs are counted from zero: 4 + 1 and 9 + 1
  // are multiples of 5, and 5 + 1 is not. A period of zero or less turns the prompt off.
  const std::tuple<int, int, bool> cases[] = {{5, 4, true}, {5, 5, false}, {5, 9, true}, {0, 9, false}, {-1, 9, false}};
  for (const auto& [period, runs, isDue] : cases) {
    DataManager::GameConfig().promtRateAtWin = period;
    User().SetTotalPlay(runs);
    EXPECT_EQ(PopupRating::IsTimeToPromtRate(), isDue) << "run " << runs << " with a period of " << period;
  }
}

using Settings = MenusJourney;

TEST_F(Settings, HoldAfterARestartWithoutBeingOpened) {
  OpenMainScreen();
  Tap("SettingsButton");
  // Each tap flips its switch from the state of a new player.
  for (const char* name : {"MusicSwitch", "SoundSwitch", "VibrationSwitch", "SignIn"}) Tap(name);
  AwaitText("Sign out");
  Named<Slider>("QualitySlider").SetValue(3);
  AwaitText("Ultra");

  Relaunch();
  // Time in which the music would have been heard if the setting were applied just on opening the
  // popup.
  Wait(2);
  EXPECT_FALSE(MusicManager::IsOn());
  EXPECT_EQ(MusicManager::AudioSourceReal()->volume, 0);
  EXPECT_FALSE(Named<Toggle>("SoundSwitch").IsOn());
  // Asks for a vibration outright, so the count of 0 shows the switch at work.
  UIVibrate::Vibrate();
  EXPECT_EQ(Device::VibrationCount(), 0);
  EXPECT_EQ(QualityManager::Quality(), Quality::Ultra);
}

TEST_F(Settings, TheLanguageReachesEveryLabelSparesTheAccountAndIsKept) {
  OpenMainScreen();
  Tap("SettingsButton");
  Tap("SignIn");
  AwaitText("Sign out");
  Tap("NextLanguage");
  // The words of the account stay English amid the German ones.
  for (const char* text : {"Deutsch", "OPTIONEN", "Sign out", "Ein Fest in jedem Schluck!"}) {
    EXPECT_TRUE(Reads(text)) << text;
  }

  Relaunch();
  AwaitText("SPIELEN");
}

using DebugPanel = MenusJourney;

TEST_F(DebugPanel, OpensByTappingTheVersionAndIsStillThereAfterARestart) {
  OpenMainScreen();
  EXPECT_FALSE(CanPress("OpenDebug"));
  Tap("SettingsButton");
  for (int tap = 0; tap < 6; ++tap) Tap("Version");
  Tap("OpenDebug");
  Tap("LogSwitch");
  DebugMode::Log("a line for the panel");
  AwaitText("a line for the panel");
  Tap("CleanScreenSwitch");
  EXPECT_FALSE(Named("Purse").IsActive());
  // The second tap undoes the first, as the test still needs the hidden controls.
  Tap("CleanScreenSwitch");
  EXPECT_FALSE(AdsManager::IsRemoveAds());
  Tap("RemoveAdsSwitch");
  EXPECT_TRUE(AdsManager::IsRemoveAds());

  Relaunch();
  Tap("Screenshot");
  Wait(0.5);
  EXPECT_TRUE(std::filesystem::exists(UIManager::screenshotPath()));
  Tap("OpenDebug");
  // Switching the mode off takes the button away again, without a restart.
  Tap("DebugModeSwitch");
  EXPECT_FALSE(CanPress("OpenDebug"));
}

}  // namespace
