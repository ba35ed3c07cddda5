/*
 * Checks the data behind the game: tuning values, upgrade prices, selectable items and the order
 * of stages. Each test starts from a launched game, and several launch again in the middle to see
 * what survives in the stored preferences. The asset lists are reached through DataManager and
 * changed in place, while some tests read small lists of their own from JSON.
 */
#include <set>

#include "data/coin_manager.h"
#include "data/data_test.h"
#include "data/stages_asset.h"
#include "engine/content/fields.h"
#include "engine/platform/preferences.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Catalogs : public DataTest {
 protected:
  void SetUp() override { Launch(); }

  static StageGroupAsset& Stages() { return *DataManager::StageGroupAsset; }
  static void Win(int stages) {
    for (int i = 0; i < stages; ++i) Stages().NextStage();
  }
};

TEST_F(Catalogs, TuningRepairsWhatMakesNoSense) {
  // Each field has its own idea of what is unusable: a step of 3 is raised to 5 for losses but
  // kept for wins, and a scale of 0 is accepted while -1 becomes 0.5. A bonus time of 0 read from
  // data becomes 20, not the 30 of a fresh object.
  auto config = FromJson<GameConfig>(R"({"_timeForBonusStage": 0, "_loseStreakStep": 3, "_winStreakStep": 3,
                                         "_winStreakScale": 0, "_loseStreakScale": -1, "_damageBase": 9})",
                                     "test");
  EXPECT_EQ(GameConfig().TimeForBonusStage(), 30);
  EXPECT_EQ(config.TimeForBonusStage(), 20);
  EXPECT_EQ(config.LoseStreakStep(), 5);
  EXPECT_EQ(config.WinStreakStep(), 3);
  EXPECT_EQ(config.WinStreakScale(), 0);
  EXPECT_EQ(config.LoseStreakScale(), 0.5f);
  config.SetDamageBase(0);
  EXPECT_EQ(config.DamageBase(), 9);
  config.SetCoinByAds(7);
  // A zero coin value leads to 150, not back to the 7 set before. A zero damage base, by contrast,
  // leaves the earlier 9 in force.
  config.SetCoinByAds(0);
  EXPECT_EQ(config.CoinByAds(), 150);
}

TEST_F(Catalogs, UpgradePricesGrowWithTheLevelBetweenTheirBounds) {
  DataManager::GameConfig() = GameConfig();
  DataManager::GameConfig().SetCoinUpgradeMax(1000);
  const auto pricesAt = [](int level) {
    User().SetUpgradeSquad(level);
    User().SetUpgradeDamage(level);
    User().SetUpgradeHealth(level);
    User().SetUpgradeIncome(level);
    std::vector<int> prices;
    for (const EventID upgrade : {EventID::OnUIUpgradeSquad, EventID::OnUIUpgradeDamage, EventID::OnUIUpgradeHealth,
                                  EventID::OnUIUpgradeIncome})
      prices.push_back(CoinManager::GetUpgradePrice(upgrade));
    return prices;
  };
  // The prices fit 25, 50, 75 and 125 per level. At level 3 the squad's 75 is lifted to 100; at
  // level 10 the income's 1250 is cut to 1000. The largest possible level must end at the cap too
  // and not overflow.
  EXPECT_THAT(pricesAt(3), ElementsAre(100, 150, 225, 375));
  EXPECT_THAT(pricesAt(10), ElementsAre(250, 500, 750, 1000));
  EXPECT_THAT(pricesAt(std::numeric_limits<int>::max()), testing::Each(1000));
  EXPECT_THROW(CoinManager::GetUpgradePrice(EventID::OnDeath), std::invalid_argument);
}

TEST_F(Catalogs, ChoosingBeforeAnythingWasReadLeavesOneItemSelected) {
  LaunchOn(Sample("veteran"));
  std::vector<std::string> announced;
  SkinsAsset::OnChanged.Add(nullptr, [&](const Asset<SkinData>& skin, auto&) { announced.push_back(skin->id); });
  SkinsAsset& skins = *DataManager::SkinsAsset;
  // The choice is made before DoLoad() has run in this launch, and made twice, yet exactly one
  // item may end up selected.
  skins.SetCurrent(skins.GetById("Recruit"));
  skins.SetCurrent(skins.GetById("Recruit"));
  EXPECT_EQ(std::ranges::count(skins.list, true, &SkinData::isSelected), 1);
  DataManager::instance->StartRoutine(DataManager::DoLoad());
  RunFrames(2);
  EXPECT_THAT(announced, ElementsAre("Recruit", "Recruit"));
  // Launching again shows that the choice was stored and not just held in memory.
  Launch();
  EXPECT_EQ(DataManager::CurrentSkin()->id, "Recruit");
}

TEST_F(Catalogs, NoShippedItemOverridesThePlayersChoice) {
  EXPECT_EQ(std::ranges::count(DataManager::SkinsAsset->list, true, &SkinData::isSelected), 0);
  EXPECT_EQ(std::ranges::count(DataManager::WeaponsAsset->list, true, &WeaponData::isSelected), 0);
  EXPECT_EQ(std::ranges::count(DataManager::InteractsAsset->list, true, &InteractData::isSelected), 0);
}

TEST_F(Catalogs, TheCampaignRunsInOrderAndThenLoopsItsLastTwoGroups) {
  // Five stages to a group: stage 7 is stage_2_3. Winning one stage is part of the loop's step, so
  // the check always sees the place reached so far.
  for (int stage = 0; stage < 15; ++stage, Win(1))
    EXPECT_EQ(DataManager::CurrentStage()->id, fmt::format("stage_{}_{}", stage / 5 + 1, stage % 5 + 1));
  std::set<std::string> reopenings;
  // Each round wins a whole group of five and notes the stage that opens the next. The set drops
  // repeats and sorts, so the order in which the groups came up does not matter.
  for (int round = 0; round < 20; ++round, Win(5)) reopenings.insert(DataManager::CurrentStage()->id);
  EXPECT_THAT(reopenings, ElementsAre("stage_2_1", "stage_3_1"));
}

TEST_F(Catalogs, ARandomGroupNeverRepeatsAStageUnlessItHasOnlyOne) {
  StageGroup& group = *Stages().CurrentStageGroup();
  group.isRandom = true;
  group.stages.resize(2);
  // With two stages and no repeats, even a random order can only alternate, starting with the
  // stage that is not current.
  for (const char* id : {"stage_1_2", "stage_1_1", "stage_1_2", "stage_1_1"}) EXPECT_EQ(Stages().NextStage()->id, id);
  group.stages.resize(1);
  EXPECT_EQ(Stages().NextStage()->id, "stage_1_1");
}

TEST_F(Catalogs, QuittingDuringAnEndlessRunKeepsThePlayersPlace) {
  // Seven wins are one group of five and two more, which puts the player at stage_2_3.
  Win(7);
  // The second time, the endless stage is entered before anything has asked for the current one.
  for (int run = 0; run < 2; ++run) {
    DataManager::SetCurrentStage(Stages().endlessStage);
    EXPECT_EQ(Stages().LastStage()->id, "stage_2_3");
    Launch();
    EXPECT_EQ(Preferences::GetString("currentStage"), "stage_endless");
  }
  EXPECT_EQ(DataManager::CurrentStage()->id, "stage_2_3");
}

TEST_F(Catalogs, AStoredPlaceThatNoLongerExistsIsTheFirstStage) {
  // The stored stage itself is a real one, but its group is not, and that alone sends the player
  // back to the start.
  Preferences::SetString("currentStageGroup", "gone");
  Preferences::SetString("currentStage", "stage_3_2");
  EXPECT_EQ(DataManager::CurrentStage()->id, "stage_1_1");
}

TEST_F(Catalogs, EditingToolsNameNumberAndReset) {
  auto cards = FromJson<InteractsAsset>(R"({"list": [{"name": "Joe's gun", "index": 2, "unlockType": "Ads"},
                                                     {"name": "Joes gun", "index": 1}]})",
                                        "test");
  // Both names lead to the same id, because the apostrophe is dropped and the space becomes an
  // underscore; the clash is logged.
  cards.UpdateIdByName();
  EXPECT_EQ(Logged("1 Joes_gun is Duplicated"), 1);
  // Resetting leaves the item with no unlock type open and locks the one unlocked by adverts. The
  // list is still in its original order here, so the open item is the second.
  cards.ResetData();
  EXPECT_THAT(cards.UnlockedList(), ElementsAre(cards.list[1]));
  cards.OderByIndex();
  EXPECT_EQ(cards.list[0]->count, 1);

  auto campaign = FromJson<StageGroupAsset>(R"({"list": [{"stages": [{"scene": "a"}, {}]}]})", "test");
  campaign.UpdateIndex();
  campaign.UpdateId();
  EXPECT_EQ(campaign.list[0]->id, "STAGE_1");
  EXPECT_EQ(Logged("STAGE 1-2 prefab or scene NULL!"), 1);

  auto flat = FromJson<StagesAsset>(R"({"allSceneStages": ["a", "b", "c"]})", "test");
  flat.AddAllStages();
  EXPECT_EQ(flat.Next()->id, "a");
  flat.UnlockAll();
  EXPECT_EQ(flat.Next()->name, "Stage 2");
}

}  // namespace
