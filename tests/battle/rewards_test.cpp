/*
 * Plays short battles and checks what they pay out in coins and how the cards taken during them
 * act and wear off. Tests adjust configuration and user data, start a stage with Play(), then
 * drive it by walking, killing or posting the event of a card pick. Record() hands back a live
 * list that keeps filling as events arrive, so it has to be called before the action it is meant
 * to observe.
 */
#include "battle/buffs/buff_manager.h"
#include "battle/items/chest_controller.h"
#include "battle/items/finish_manager.h"
#include "battle/items/interact_ally.h"
#include "battle/items/interact_cash.h"
#include "match/game_statistics_manager.h"
#include "support/battle_test.h"

using namespace engine;
using enum UnitType;

namespace {

class Coins : public BattleTest {
 protected:
  int Lying() { return static_cast<int>(Named("Coins").GetComponentsInChildren<InteractCash>().size()); }
  static int Earned() { return GameStatisticsManager::coinEarn; }
};

TEST_F(Coins, AChestShedsOneForEveryHitAndTheSquadGathersThem) {
  Play({.others = R"({"template": "items/chest", "name": "Chest", "position": [0, 0, 18],
                     "components": {"HealthController": {"startHP": 30}}})"});
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  const auto& deaths = Record<MessageAttack>(EventID::OnDeath);
  WalkTo(10);
  ASSERT_TRUE(AwaitCount(deaths, 1, 15));
  RunSeconds(1);
  EXPECT_FALSE(Soldier().target);
  EXPECT_EQ(CreepsManager::CreepsOnScreen(), 0);

  WalkTo(18);
  ASSERT_TRUE(RunUntil([] { return Earned() > 0; }, 2));
  // Ending the battle must not strand coins still on the ground: they have three seconds to be
  // gathered before the sum is checked.
  GameStateManager::WaitComplete();
  ASSERT_TRUE(RunUntil([&] { return Lying() == 0; }, 3));
  // Every recorded hit is worth five, so a chest that took six hits must have paid exactly 30.
  EXPECT_EQ(Earned(), 5 * std::ssize(hits));
}

TEST_F(Coins, KillsDropThemByChanceAndThoseLeftLyingAreLost) {
  User().SetUpgradeSquad(2);
  Play();
  // A rate this close to zero makes a drop from the first kill practically impossible, while the
  // rate of 1 below makes the second certain. The soldier's death at that same rate must add
  // nothing, which leaves one coin.
  Config().SetCoinRatePerKill(1e-9f);
  Kill(SpawnEnemy(Enemy_Hand, {0, 0, 18}));
  Config().SetCoinRatePerKill(1);
  Kill(SpawnEnemy(Enemy_Hand, {0, 0, 18}));
  Kill(Soldier());
  EXPECT_EQ(Lying(), 1);
  Time::SetScale(5);
  EXPECT_TRUE(RunUntil([&] { return Lying() == 0; }, 12));
  EXPECT_EQ(Earned(), 0);
}

TEST_F(Coins, TheFinishingTargetsDeathRainsThemAndThenWinsTheStage) {
  Play();
  HoldFire();
  GameStateManager::Finishing();
  Kill(*Named("Coins").GetComponentInChildren<Character>());
  EXPECT_GT(Lying(), 1);
  RunSeconds(0.5);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Finishing);
  EXPECT_TRUE(RunUntil([] { return GameStateManager::IsIn(GameState::WaitComplete); }, 15));
}

class Buffs : public BattleTest {
 protected:
  static void TakeCard(EventID buff) {
    PostEvent(EventID::OnUISkillSelect, MessageInteractItem{.interactType = InteractType::Buff, .buffType = buff});
  }

  // Seconds of play until the buff has ended.
  double RunOut(EventID buff) {
    // The result is a difference of Time::Now() readings, which the tests compare with the buff's
    // own total time. The faster scale shortens the wait, and it is put back to 1 so that later
    // steps run at normal pace even if the buff failed to end.
    const double start = Time::Now();
    Time::SetScale(4);
    EXPECT_TRUE(RunUntil([buff] { return !BuffManager::IsActive(buff); }, 30));
    Time::SetScale(1);
    return Time::Now() - start;
  }

  // The shots of a soldier whose target neither falls nor fights back.
  const std::vector<MessageAttack>& ShootAtAChest() {
    // With 1e9 health the chest outlasts any test. Recording starts after Play(), so the list
    // holds shots fired from then on, and callers may keep the reference while it grows.
    Play({.others = R"({"template": "items/chest", "position": [0, 0, 30], "name": "Chest",
                       "components": {"HealthController": {"startHP": 1e9}}})"});
    Named("Coins").SetActive(false);
    Named("Chest").GetTransform().SetPosition({0, 0, 7});
    return Record<MessageAttack>(EventID::OnFire);
  }
};

TEST_F(Buffs, DoubleDamageLastsItsTimeOfPlayAndNoneOfTheCardPick) {
  const auto& shots = ShootAtAChest();
  // Waits for one shot more than are recorded at the moment of the call and gives 0 if none comes
  // within five seconds.
  const auto nextDamage = [&] { return AwaitCount(shots, shots.size() + 1, 5) ? shots.back().damage : 0; };
  const auto& progress = Record<MessageBuff>(EventID::OnBuffUpdate);
  const float plain = nextDamage();
  TakeCard(EventID::OnUIDamageX2);
  EXPECT_EQ(nextDamage(), 2 * plain);

  TakeCard(EventID::OnUIDamageX2);
  // The second spent in this state falls before RunOut() starts its clock. Had the buff worn on
  // meanwhile, it would end about a second early, well outside the tolerance of 0.2.
  GameStateManager::InitWave();
  RunSeconds(1);
  GameStateManager::Play();
  const double lasted = RunOut(EventID::OnUIDamageX2);
  EXPECT_NEAR(lasted, progress.back().totalTime, 0.2);
  EXPECT_EQ(nextDamage(), plain);
  // Without this check, a soldier who never fired would pass, since 0 equals twice 0.
  EXPECT_GT(plain, 0);
}

TEST_F(Buffs, DoubleSpeedFiresMoreShotsUntilTheBattleEnds) {
  WeaponOf(Normal_0).ammo = 1000;
  WeaponOf(Normal_0).attackSpeed = 1;
  const auto& shots = ShootAtAChest();
  ASSERT_TRUE(AwaitCount(shots, 1, 3));
  const auto shotsIn = [&](double seconds) {
    const std::size_t before = shots.size();
    RunSeconds(seconds);
    return static_cast<double>(shots.size() - before);
  };
  const double plain = shotsIn(5);
  TakeCard(EventID::OnUIAttackSpeedX2);
  // The factor leaves slack for shots that fall on the edge of a window: after 10 plain shots, 15
  // are enough and 13 are not.
  EXPECT_GT(shotsIn(5), 1.4 * plain);
  GameStateManager::WaitComplete();
  EXPECT_FALSE(BuffManager::IsActive(EventID::OnUIAttackSpeedX2));
}

TEST_F(Buffs, EachShowsItsOwnAuraWhileItLasts) {
  Play();
  // Joins the names of all holders whose aura is visible, so two auras at once would read
  // "DamageJoin" and match no case.
  const auto shownAuras = [this] {
    std::string names;
    for (const Ref<Transform>& holder : Named("BuffAuras").GetTransform().Children()) {
      if (holder->Object().FindChild("Aura")->IsActiveInHierarchy()) names += holder->Name();
    }
    return names;
  };
  const std::pair<EventID, std::string> cases[] = {
      {EventID::OnUIDamageX2, "Damage"}, {EventID::OnUIJoinX2, "Join"}, {EventID::OnUIAttackSpeedX2, "AttackSpeed"}};
  for (const auto& [buff, aura] : cases) {
    TakeCard(buff);
    EXPECT_EQ(shownAuras(), aura);
    RunOut(buff);
    EXPECT_EQ(shownAuras(), "");
  }
}

TEST_F(Buffs, DoubleJoiningBringsTwoSoldiersForEachPickup) {
  ThemeManager::GetPickupAllyPrefab(Pickup_Ally)->GetComponent<InteractAlly>()->count = 1;
  Play({.others =
            R"({"name": "Recruits", "components": {"UnitsContainer": {"initAtStart": true, "spawnPoints": ["A", "B"]}},
      "children": [{"name": "A", "position": [0, 0, 6]}, {"name": "B", "position": [0, 0, 16]}]})"});
  // The walk to 8 passes the pickup at 6 but not the one at 16, giving 1 + 1 = 2 soldiers. The
  // second pickup, taken with the card, must add two and make 4.
  WalkTo(8);
  EXPECT_EQ(AlliesManager::AllyCount(), 2);
  TakeCard(EventID::OnUIJoinX2);
  WalkTo(18);
  EXPECT_EQ(AlliesManager::AllyCount(), 4);
}

TEST_F(Buffs, TheShieldCoversNewcomersTooAndWearsDownWithEveryBlow) {
  Play();
  HoldFire();
  const auto& progress = Record<MessageBuff>(EventID::OnBuffUpdate);
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  TakeCard(EventID::OnUIShield);
  Squad().SpawnAlly(kZero, 0, 1);
  // Both soldiers, including the one spawned after the card, receive a blow that is recorded as a
  // hit yet kills neither.
  for (const int soldier : {0, 1}) Kill(Soldier(soldier));
  EXPECT_EQ(AlliesManager::AllyCount(), 2);
  EXPECT_EQ(hits.size(), 2u);
  const Character& creep = SpawnEnemy(Enemy_Hand, {0, 0, 15});
  Kill(creep);
  EXPECT_TRUE(creep.IsDead());

  const double lasted = RunOut(EventID::OnUIShield);
  EXPECT_GT(progress.front().elapsed, 0);
  // Blows use up shield time: if the first update showed 2 of 10 seconds elapsed, about 8 should
  // remain.
  EXPECT_NEAR(lasted, progress.front().totalTime - progress.front().elapsed, 0.2);
  Kill(Soldier());
  EXPECT_EQ(AlliesManager::AllyCount(), 1);
}

}  // namespace
