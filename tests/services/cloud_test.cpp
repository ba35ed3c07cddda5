/*
 * Checks the cloud services through the running application: fetching the remote configuration,
 * its cache and number conversion, then sign-in, push messages, scores, saved games and the review
 * request. The fetch tests restart the application with an address, which is a local server, a
 * published file or nothing, and wait for the reported status. Where a test needs a client that
 * behaves in a special way, it swaps one in through `Online::Use`.
 */
#include <climits>

#include "data/data_manager.h"
#include "engine/online/online.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/render/picture.h"
#include "match/debug_mode.h"
#include "services/game_services_manager.h"
#include "services/services_test.h"
#include "support/local_server.h"
#include "ui/popups/popup_rating.h"
#include "ui/ui_manager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Differs from every gap that the tests publish, so reading 30 proves that the default is in
// force.
constexpr int kDefaultGap = 30;

class Cloud : public ServicesTest {
 protected:
  // The address is set before the restart and the defaults before the cloud starts. Data on disk
  // stays, which lets the cache and token tests look at a second start.
  void StartWith(const std::string& url) {
    options.remoteConfigUrl = url;
    Restart();
    LoadServices();
    CloudHelper::defaultRemoteConfig = OnlineValues{{"gap", kDefaultGap}, {"scale", 0.5f}};
    StartCloud();
  }

  // Returns the first status reported. The wait is a second longer than the fetch's own limit, so
  // that a timeout is reported before the test gives up. If nothing is reported, `at` throws.
  // Later reports of the same fetch still land in `reports`.
  CloudStatus Fetch(float timeOut = 5) {
    reports.clear();
    const auto note = [this](CloudStatus status) {
      reports.push_back(status);
      // Read inside the callback, because the values must already be in force when the status is
      // reported.
      gapWhenReported = CloudHelper::RemoteGetValueInt("gap");
    };
    CloudHelper::FetchRemoteData(note, 12, timeOut);
    RunUntil([this] { return !reports.empty(); }, timeOut + 1);
    return reports.at(0);
  }

  // Overwrites the previous file, so the address stays the same while its content changes.
  std::string Publish(const std::string& json) {
    ReplaceFile(options.dataDir / "published.json", json);
    return FileUrl(options.dataDir / "published.json");
  }

  std::vector<CloudStatus> reports;
  int gapWhenReported = 0;
};

TEST_F(Cloud, WithoutAnAddressAFetchCompletesWithTheDefaults) {
  StartWith("");
  EXPECT_EQ(Fetch(), CloudStatus::Completed);
  EXPECT_EQ(gapWhenReported, kDefaultGap);
  EXPECT_EQ(CloudHelper::RemoteGetValueFloat("scale"), 0.5f);

  // A copy, to compare with the token after the restart: it must survive one.
  const std::string token = CloudHelper::token;
  EXPECT_FALSE(token.empty());
  StartWith("");
  EXPECT_EQ(CloudHelper::token.Value(), token);
  Device::ForceReachability(Reachability::NotReachable);
  EXPECT_EQ(Fetch(), CloudStatus::NoInternet);
}

TEST_F(Cloud, EachAnswerOfAServerHasItsStatusAndOnlyAGoodOneIsInForceWhenReported) {
  const struct {
    std::string reply;
    CloudStatus status;
    int gap = kDefaultGap;
  } cases[] = {
      {LocalServer::Reply(500, R"({"gap": 7})"), CloudStatus::Faulted},
      {LocalServer::Reply(429, ""), CloudStatus::TimeOut},
      {LocalServer::Reply(200, "<html>Please log in</html>"), CloudStatus::UnkownError},
      {LocalServer::Reply(200, R"({"gap": 7})"), CloudStatus::Completed, 7},
  };
  for (const auto& [reply, status, gap] : cases) {
    const LocalServer server(reply);
    StartWith(server.Url());
    EXPECT_EQ(Fetch(), status) << reply;
    EXPECT_EQ(gapWhenReported, gap) << reply;
    // The 429 reply gives the same status as a slow server. The missing log line shows that it
    // came from the reply and not from the local limit.
    EXPECT_EQ(Logged("DoFetchRemoteData TimeOut"), 0);
  }
}

TEST_F(Cloud, ASlowServerTimesOutAndItsLateEndIsStillReported) {
  // Without a stated length the client can't know that the body is complete, so the fetch hangs
  // until the connection closes. The `optional` lets the test close it halfway.
  std::optional<LocalServer> server("HTTP/1.1 200 X\r\n\r\n{\"gap\": 7}");
  StartWith(server->Url());
  EXPECT_EQ(Fetch(0.3f), CloudStatus::TimeOut);
  // An answer of no stated length ends when its connection does.
  server.reset();
  RunUntil([this] { return reports.size() > 1; }, 5);
  EXPECT_THAT(reports, ElementsAre(CloudStatus::TimeOut, CloudStatus::Completed));
  EXPECT_EQ(gapWhenReported, 7);
}

// The fetches accept a cache of 12 hours. After 11 hours the first value is still read, and after
// 13 the new one is, so a read from the cache doesn't renew its age. Debug mode skips the cache,
// and so does a clock set back to before the last fetch.
TEST_F(Cloud, TheCacheServesLaterStartsUntilItIsOld) {
  const struct {
    double hoursLater;
    bool isDebug;
    int published, read;
  } starts[] = {{0, false, 1, 1}, {11, false, 2, 1}, {2, false, 3, 3}, {0, true, 4, 4}, {-1, false, 5, 5}};
  for (const auto& [hoursLater, isDebug, published, read] : starts) {
    StartWith(Publish(fmt::format(R"({{"gap": {}}})", published)));
    WallClock::Shift(hoursLater * 3600);
    DebugMode::SetIsDebugMode(isDebug);
    EXPECT_EQ(Fetch(), CloudStatus::Completed);
    EXPECT_EQ(gapWhenReported, read);
  }
}

// Quoted numbers are read too, and 12.5 as a whole number is cut to 12. 4294967296 saturates as an
// integer but fits a float. 1e300 saturates as an integer and is absent as a float, and 5e-324
// becomes 0 in both.
TEST_F(Cloud, NumbersThatCannotBeReadAreAbsentAndHugeOnesSaturate) {
  constexpr int kAbsent = CloudHelper::kAbsent;
  const struct {
    std::string json;
    int whole;
    float real;
  } cases[] = {
      {"12.5", 12, 12.5f},
      {R"("12.5")", 12, 12.5f},
      {"-1", -1, kAbsent},
      {R"("1e3")", 1000, kAbsent},
      {"true", 1, 1},
      {"null", kAbsent, kAbsent},
      {R"("soon")", kAbsent, kAbsent},
      {"4294967296", INT_MAX, 4294967296.f},
      {"1e300", INT_MAX, kAbsent},
      {"-1e300", INT_MIN, kAbsent},
      {"5e-324", 0, 0},
  };
  std::string members;
  // Each case is stored under its index, giving `{"gap": 1, "0": 12.5, "1": "12.5", ...}`. The
  // leading comma follows the `gap` member.
  for (std::size_t i = 0; i < std::size(cases); ++i) members += fmt::format(R"(, "{}": {})", i, cases[i].json);
  StartWith(Publish(R"({"gap": 1)" + members + "}"));
  ASSERT_EQ(Fetch(), CloudStatus::Completed);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(CloudHelper::RemoteGetValueInt(std::to_string(i)), cases[i].whole) << cases[i].json;
    EXPECT_EQ(CloudHelper::RemoteGetValueFloat(std::to_string(i)), cases[i].real) << cases[i].json;
  }
}

TEST_F(Cloud, MissingDependenciesShowAnErrorAndKeepTheServicesOff) {
  struct Missing final : DependencyClient {
    void CheckAndFix(std::function<void(DependencyStatus)> done) override {
      // Answers from another thread, as the caller must be able to bear, but joins it, so the
      // answer has been given when this returns.
      std::thread(done, DependencyStatus::Missing).join();
    }
  };
  Online::Use<DependencyClient>(std::make_unique<Missing>());
  LoadServices();
  StartCloud();
  RunSeconds(1);
  EXPECT_TRUE(Reads("Could not resolve all dependencies of the analytics service: Missing"));
  EXPECT_EQ(CloudHelper::Status(), CloudStatus::Faulted);
  // The failed check also blocks later fetches, which report `UnAvailable`.
  EXPECT_EQ(Fetch(), CloudStatus::UnAvailable);
}

TEST_F(Cloud, OneButtonSignsInAndOutAndOnlyAnEmptyNameIsFilled) {
  LoadServices(R"({"name": "GameServices", "components": {"GameServicesManager":
                   {"signInButton": "SignIn", "signInButtonContent": "SignIn/Label", "status": "Line"}}})",
               R"({"name": "SignIn", "components": {"RectTransform": {"size": 600}, "Image": {}, "Button": {}},
                   "children": [{"name": "Label", "components": {"Text": {}}}]},
                  {"name": "Line", "components": {"Text": {}}},)");
  // The greeting uses the profile's name in both rounds. The record takes `Commander` only when
  // its own name is empty, so `Ada` stays.
  for (const std::string name : {"", "Ada"}) {
    DataManager::UserData()->name = name;
    Tap("SignIn");
    RunSeconds(1);
    EXPECT_TRUE(Reads("Hi Commander!") && Reads("Sign out"));
    EXPECT_EQ(DataManager::UserData()->name, name.empty() ? "Commander" : name);
    Tap("SignIn");
    EXPECT_TRUE(Reads("Sign in to save or backup your process on cloud") && Reads("Local Profile"));
  }
}

TEST_F(Cloud, APushMessageIsKeptAndLoggedButItsLinkIsNotOpened) {
  StartWith("");
  MessagingClient& client = Online::Get<MessagingClient>();
  // The braces in the title must reach the log as they are and not be taken for a format
  // placeholder.
  client.onMessage({PushNotification{"Gift {0}", "Come back", "news"}, "hq", "https://x.example", {{"coins", "5"}}});
  EXPECT_EQ(Logged("Title: Gift {0}") + Logged("ChannelId: news") + Logged("coins: 5"), 3);
  EXPECT_TRUE(Device::OpenedUrls().empty());
  // A message without a notification still replaces the kept message and clears the earlier
  // notification.
  client.onMessage({});
  EXPECT_TRUE(CloudHelper::cloudMessage.Value() && !CloudHelper::notification.Value());
  EXPECT_EQ(Logged(CloudHelper::token.Value()), 0);
}

TEST_F(Cloud, ALeaderboardSignsInFirstAndScoresWaitForThat) {
  LoadServices();
  // Posted before anyone has signed in, this score never reaches the client, not even after the
  // sign-in that the leaderboard brings about. The later one does, and fails because the
  // leaderboard doesn't exist.
  GameServicesManager::PostScore(1, "early");
  GameServicesManager::ShowLeaderboard("best");
  RunFrames(2);
  GameServicesManager::PostScore(2, "best");
  RunFrames(2);
  EXPECT_EQ(Logged("no leaderboard 'best'"), 1);
  EXPECT_EQ(Logged("PostScore to best false"), 1);
  EXPECT_EQ(Logged("PostScore to early"), 0);
}

TEST_F(Cloud, ASavedGameIsCommittedWithItsTimeAndASquareCover) {
  // Plays both the game services and their saved games, and finds no saved game when asked. It
  // keeps the last committed update by value, so the test can look at it afterwards.
  struct Shelf final : GameServicesClient, SavedGameClient {
    std::string PlatformName() const override { return ""; }
    void Activate(const Configuration&) override {}
    void Authenticate(bool, std::function<void(SignInStatus)>) override {}
    void SignOut() override {}
    std::optional<LocalUser> User() const override { return {}; }
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)>) override {}
    void ShowLeaderboard(const std::string&) override {}
    SavedGameClient* SavedGames() override { return this; }
    void Open(const std::string&, std::function<void(std::optional<SavedGame>)> done) override { done({}); }
    void Read(const SavedGame&, std::function<void(std::optional<std::string>)> done) override { done({}); }
    void Commit(const SavedGame&, const SavedGameUpdate& update, const std::string&,
                std::function<void(std::optional<SavedGame>)>) override {
      committed = update;
    }
    SavedGameUpdate committed;
  };
  // Runs first against the default client, where the three calls must simply do nothing, and then
  // against the shelf.
  const auto playAndSave = [] {
    GameServicesManager::OpenSavedGame("slot");
    GameServicesManager::SaveGameData({"slot"}, "bytes", 90);
    GameServicesManager::LoadGameData({"slot"});
  };
  // The local profile keeps none.
  playAndSave();
  const Shelf& shelf = Online::Use<GameServicesClient>(std::make_unique<Shelf>());
  playAndSave();
  EXPECT_EQ(shelf.committed.playedSeconds, 90);
  // Decodes the committed cover to check its real size instead of trusting a stated one.
  EXPECT_EQ(Picture::FromBytes(shelf.committed.coverPng)->Size(), Vec2(1024, 1024));
}

TEST_F(Cloud, WithNoStoreToAskAReviewOpensTheStorePage) {
  LoadServices();
  // The review request is a routine, so it has to be started on the manager and given time. When
  // no store answers, it opens the share address instead.
  UIManager::DoStartCoroutine(PopupRating::DORate(true));
  RunSeconds(1);
  EXPECT_EQ(Logged("RequestReviewFlow: StoreNotFound"), 1);
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre(UIManager::shareUrl.Value()));
}

}  // namespace
