/*
 * Holds the save file to its bytes, to its handling of damaged or extreme content, and to the
 * rules of the user record behind it. Many tests put a sample on disk, start the game on it,
 * change something, quit or pause so that it is written, and look at the file, the log or the next
 * start. Others skip the data manager and turn bytes into `GameData` and back directly, expecting
 * `nrbf::FormatError` for what can't be read.
 */
#include "data/coin_manager.h"
#include "data/data_test.h"
#include "data/saved_members.h"
#include "engine/nrbf/nrbf.h"
#include "quillkit/date_time_converter.h"
#include "quillkit/game_state_manager.h"
#include "support/filled_save.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

class Save : public DataTest {
 protected:
  // The stream of a save's user alone, without the members that starting and saving change.
  static std::string SettledUser(const std::string& save) {
    // The user is taken out of the parsed stream and written again by itself, so two saves can be
    // compared byte for byte even if their other records differ.
    nrbf::Object user = nrbf::Read(save).As<nrbf::Object>().Find("user")->As<nrbf::Object>();
    std::erase_if(user.members, [](const nrbf::Member& member) {
      return member.name == "lastTimeUpdate" || member.name.ends_with("+session") ||
             member.name.ends_with("+totalTimePlay");
    });
    return nrbf::Write(user);
  }

  std::string Aside(int number) const { return ReadFile(fmt::format("{}.unreadable-{}", SavePath().string(), number)); }
};

TEST_F(Save, WritesTheVeryBytesThatAStockSerializerWrote) {
  Start();
  for (const char* name : {"veteran", "no-user"}) {
    std::string expected = Sample(name);
    // The list of three skins has a change counter of 2, which means nothing in a file. Ours is the item count.
    const std::size_t skinsSize = expected.find("\3\0\0\0\2\0\0\0\1", 0, 9);
    // The pattern is nine bytes: 3 and 2 as little-endian 32-bit numbers, then a 1. The counter's
    // lowest byte is at offset 4, so one byte turns 2 into 3. The search is given its length
    // because the pattern contains zeros, which would end a C string.
    expected.at(skinsSize + 4) = 3;
    EXPECT_TRUE(GameData::FromBytes(Sample(name)).ToBytes() == expected) << name;
  }
}

TEST_F(Save, StartingAndQuittingKeepsEveryMemberOfTheUser) {
  struct Case {
    const char* name;
    int session, totalTimePlay;
  };
  // A fixed clock, so that the time of the last update can be compared exactly.
  options.simulatedDate = DateTime(2026, 12, 1);
  for (const Case& sample : {Case{"fresh", 1, 1}, Case{"veteran", 42, 9321}}) {
    SCOPED_TRACE(sample.name);
    LaunchOn(Sample(sample.name));
    Quit();
    const std::string written = ReadFile(SavePath());
    EXPECT_TRUE(SettledUser(written) == SettledUser(Sample(sample.name)));
    // Copied out, as the `GameData` it belongs to is gone at the end of this statement.
    const UserData user = *GameData::FromBytes(written).user;
    EXPECT_EQ(user.Session(), sample.session);
    EXPECT_EQ(user.TotalTimePlay(), sample.totalTimePlay);
    EXPECT_EQ(user.LastTimeUpdate(), DateTime(2026, 12, 1));
  }
}

TEST_F(Save, AFileWithoutAUserStillGivesItsItems) {
  LaunchOn(Sample("no-user"));
  EXPECT_EQ(User().Session(), 0);
  EXPECT_EQ(DataManager::CurrentSkin()->id, "Ranger");
  Quit();
  EXPECT_EQ(GameData::FromBytes(ReadFile(SavePath())).skins, GameData::FromBytes(Sample("no-user")).skins);
}

TEST_F(Save, AnUnreadableFileGivesAFreshRecordAndIsKept) {
  const std::string whole = Sample("veteran");
  // The fixed seed makes the noise the same in every run.
  RandomStream random(7);
  std::string noise(whole.size(), 0);
  std::ranges::generate(noise, [&] { return static_cast<char>(random.Next()); });
  // Four kinds of damage: another sample, noise as long as a real save, an empty file, and a save
  // that lacks just its last byte.
  const std::vector<std::string> broken{Sample("other-class"), noise, "", whole.substr(0, whole.size() - 1)};

  int count = 0;
  for (const std::string& bytes : broken) {
    LaunchOn(bytes);
    EXPECT_EQ(User().TotalCoin(), 0);
    EXPECT_TRUE(DataManager::IsFirstTime.Get());
    // The log is counted over all starts so far, so each broken file must add exactly one line.
    EXPECT_EQ(Logged("[LoadData]: Exception: GameData "), ++count);
  }
  Launch();
  // The last fresh record was written when this start quit the one before, so this is the first
  // load that succeeds.
  EXPECT_EQ(Logged("[LoadData] Done: GameData"), 1);
  // The numbers follow the order in which the files were set aside, and no later file may replace
  // an earlier one.
  for (int i = 0; i < count; ++i) EXPECT_TRUE(Aside(i + 1) == broken[i]) << i;
}

TEST_F(Save, AMissingMemberAShortenedListOrAnOversizedFileIsDamageAndAnExtraMemberIsReadPast) {
  // The veteran's save with one change in its records.
  const auto edited = [&](const std::function<void(nrbf::Object & root, nrbf::Object & user)>& edit) {
    nrbf::Value root = nrbf::Read(Sample("veteran"));
    nrbf::Object& data = std::get<nrbf::Object>(root);
    // The user is edited in place inside the root, so one change to either is part of the bytes
    // written next.
    edit(data, std::get<nrbf::Object>(std::ranges::find(data.members, "user", &nrbf::Member::name)->value));
    return nrbf::Write(data);
  };
  const auto rename = [](nrbf::Object& object, const std::string& from) {
    // The new name has the same length: `level` becomes `levex`. The value stays, under a name
    // that the reader doesn't know.
    std::ranges::find(object.members, from, &nrbf::Member::name)->name = from.substr(0, from.size() - 1) + "x";
  };
  const struct {
    const char* change;
    std::string bytes;
    bool isDamaged;
  } cases[] = {
      {"user renamed", edited([&](nrbf::Object& root, nrbf::Object&) { rename(root, "user"); }), true},
      {"level renamed", edited([&](nrbf::Object&, nrbf::Object& user) { rename(user, "level"); }), true},
      {"skins renamed", edited([&](nrbf::Object& root, nrbf::Object&) { rename(root, "skins"); }), true},
      {"skins shortened", edited([](nrbf::Object& root, nrbf::Object&) {
         nrbf::Object& skins =
             std::get<nrbf::Object>(std::ranges::find(root.members, "skins", &nrbf::Member::name)->value);
         // Only the count changes. The array of items behind it stays as long as it was, and the
         // two no longer agree.
         std::ranges::find(skins.members, "_size", &nrbf::Member::name)->value = std::int32_t{1};
       }),
       true},
      {"grown past any save", Sample("veteran") + std::string(17 << 20, '\0'), true},
      {"a member added", edited([](nrbf::Object&, nrbf::Object& user) { user.Add("newerMember", 1); }), false},
  };
  int kept = 0;
  for (const auto& [change, bytes, isDamaged] : cases) {
    SCOPED_TRACE(change);
    LaunchOn(bytes);
    EXPECT_EQ(User().level, isDamaged ? 0 : GameData::FromBytes(Sample("veteran")).user->level);
    if (isDamaged) {
      // Just the damaged cases use up a number, so the harmless one must leave no file aside.
      EXPECT_TRUE(Aside(++kept) == bytes);
    }
  }
}

TEST_F(Save, NothingIsWrittenThatTheReaderWouldRefuse) {
  LaunchOn(Sample("veteran"));
  // The start itself changes the record, so it is saved once here. Without that, `before` would be
  // the sample and not the file that the refused save has to leave alone.
  app->SetPaused(true);
  const std::string before = ReadFile(SavePath());
  app->SetPaused(false);
  // A name that takes the save a little past the largest that is read.
  User().name = std::string((16 << 20) - before.size() + 64, 'n');
  // With the rest of the save around the name, the total is about 16 MiB and 64 bytes, less the
  // old name.
  app->SetPaused(true);
  EXPECT_EQ(Logged("[SaveData] Exception: GameData"), 1);
  EXPECT_TRUE(ReadFile(SavePath()) == before);
}

// A record as one build saved it, and as a later one lists it with a member more.
struct Record {
  int level = 0;
  int stars = 0;

  // One list serves both directions: `members` either fills the fields from an object or adds them
  // to it, so the names can't drift apart between reading and writing.
  void ListSaved(SavedMembers& members, bool isLater) {
    members("level", level);
    if (isLater) members.MayLack("stars", stars, 3);
  }

  // Reads as the later build in every case; what varies is whether the object was written with
  // `stars`.
  static Record Read(const nrbf::Object& saved) {
    Record record;
    SavedMembers members = SavedMembers::Reading(saved);
    record.ListSaved(members, true);
    return record;
  }

  nrbf::Object Written(bool isLater) {
    nrbf::Object object{{"Record", "Torvane"}, {}};
    SavedMembers members = SavedMembers::Writing(object);
    ListSaved(members, isLater);
    return object;
  }
};

TEST(SavedMember, ThatALaterBuildAddedReadsAsItSaysWhereAnOlderSaveLacksIt) {
  // The older object has no `stars`, so the 3 given to `MayLack` is used and not the field's own
  // 0. Below, a stored 1 must win over that 3.
  const Record older = Record::Read(Record{.level = 4}.Written(false));
  EXPECT_EQ(std::pair(older.level, older.stars), std::pair(4, 3));
  const Record later = Record::Read(Record{.level = 5, .stars = 1}.Written(true));
  EXPECT_EQ(std::pair(later.level, later.stars), std::pair(5, 1));
  // Every other member is still required.
  nrbf::Object damaged = Record{.level = 6}.Written(true);
  std::erase_if(damaged.members, [](const nrbf::Member& member) { return member.name == "level"; });
  EXPECT_THROW(Record::Read(damaged), nrbf::FormatError);
}

TEST_F(Save, EveryCutIsRefusedAndNoDamagedByteDoesWorse) {
  Start();
  const std::string whole = Sample("veteran");
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // The cuts run from the empty string to one byte short of the whole.
    EXPECT_THROW(GameData::FromBytes(whole.substr(0, i)), nrbf::FormatError) << i;
    std::string damaged = whole;
    // The mask starts at 1, because 0 would leave the byte as it was.
    damaged[i] ^= static_cast<char>(Random::Range(1, 256));
    try {
      const std::string rewritten = GameData::FromBytes(damaged).ToBytes();
      // A changed byte may pass as another valid value. Then what is written from it must be
      // readable too. Any exception but `FormatError` leaves the block and fails the test.
      EXPECT_NO_THROW(GameData::FromBytes(rewritten)) << i;
    } catch (const nrbf::FormatError&) {
    }
  }
}

TEST_F(Save, ExtremeNumbersLoadAsOnesThatTheRulesCanUse) {
  for (const double number : {-1.0, -HUGE_VAL, HUGE_VAL, std::nan("")}) {
    SCOPED_TRACE(number);
    LaunchOn(SaveFilledWith(Sample("veteran"), number));
    // The stored levels count from 0 and the upgrades from 1; adding 1 to the first two puts all
    // four into the same range, 1 to `kHighestLevel` + 1.
    for (const int level :
         {User().level + 1, User().endlessCheckpoint + 1, User().UpgradeSquad(), User().UpgradeIncome()})
      EXPECT_THAT(level, testing::AllOf(testing::Ge(1), testing::Le(UserData::kHighestLevel + 1)));
    EXPECT_EQ(User().RewardIncome(), 0);
    EXPECT_EQ(User().ScaleCoin(), 1);
    EXPECT_GT(User().UpgradeIncomeValue(), 0);
    EXPECT_LT(DateTimeConverter::FromTicks(User().LimitedDateTime()) - DateTime::Now(), 61);
    EXPECT_GT(CoinManager::GetUpgradePrice(EventID::OnUIUpgradeIncome), 0);
  }
  // Without this, a load that failed and fell back to a fresh record could pass the checks above.
  EXPECT_EQ(Logged("Exception"), 0);
}

TEST_F(Save, ASessionBeginsAfterAQuarterOfAnHourAway) {
  Launch();
  EXPECT_TRUE(DataManager::IsFirstTime.Get());
  EXPECT_EQ(Logged("CreateData in "), 1);
  // 14 minutes away keep session 1; 15, the limit itself, begin session 2.
  for (const auto& [minutesAway, session] : {std::pair{14, 1}, {15, 2}}) {
    Quit();
    options.simulatedDate = options.simulatedDate->AddSeconds(minutesAway * 60);
    Launch();
    EXPECT_EQ(User().Session(), session);
    EXPECT_FALSE(DataManager::IsFirstTime.Get());
  }
}

// An advert puts the game away too, and the system may end it there.
TEST_F(Save, PausingSavesAlsoWhileAnAdvertShows) {
  Launch();
  GameStateManager::isBusy = true;
  app->SetPaused(true);
  EXPECT_TRUE(exists(SavePath()));
}

TEST_F(Save, NothingComesBackAfterAReset) {
  LaunchOn(Sample("veteran"));
  DataManager::StageGroupAsset->NextStage();
  DataManager::Save();
  DataManager::Reset();
  EXPECT_FALSE(DataManager::CurrentStage() || DataManager::CurrentSkin() || DataManager::StageGroupAsset->NextStage());
  // Neither a load begun after the reset nor the quit that follows may bring the record or its
  // file back.
  DataManager::instance->StartRoutine(DataManager::DoLoad());
  RunFrames(3);
  Quit();
  EXPECT_FALSE(exists(SavePath()));
  Launch();
  EXPECT_EQ(User().level, 0);
  EXPECT_EQ(DataManager::CurrentStage()->name, "STAGE 1-1");
}

TEST_F(Save, ThePurseKeepsItsTotalsAndSaturates) {
  Launch();
  std::vector<std::pair<int, int>> changes;
  UserData::OnCoinChanged.Add(nullptr, [&](int change, int balance) { changes.emplace_back(change, balance); });
  for (const int amount : {100, -60, 0, kMost, 1}) CoinManager::Add(amount);
  // Five calls, three reports: a loss is told as a positive amount, the 0 changes nothing, the
  // large gain is cut to the room left above 40, and the last 1 finds the purse full.
  EXPECT_THAT(changes, ElementsAre(Pair(100, 100), Pair(60, 40), Pair(kMost - 40, kMost)));
  // 100 and `kMost` - 40 add up to more than an int holds, so the total stops at the top.
  EXPECT_EQ(User().totalCoinEarn, kMost);
  EXPECT_EQ(User().totalCoinSpend, 60);
  User().SetTotalCoin(-kMost);
  EXPECT_EQ(User().totalCoinSpend, kMost);
}

TEST_F(Save, TheUserIgnoresValuesThatWouldLoseProgress) {
  LaunchOn(Sample("veteran"));
  User().SetTotalWin(0);
  User().SetUpgradeSquad(-1);
  User().SetRewardIncome(std::nanf(""));
  User().SetABTesting("C");
  User().SetSource("");
  User().SetLimitedDateTime(0);
  EXPECT_TRUE(SettledUser(DataManager::gameData->ToBytes()) == SettledUser(Sample("veteran")));
  // Unlike the values above, a streak may go back to 0.
  User().SetWinStreak(0);
  EXPECT_EQ(User().WinStreak(), 0);
}

}  // namespace
