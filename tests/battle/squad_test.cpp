/*
 * Covers the squad from pure arithmetic to full battles. The Formation tests check how an upgrade
 * number turns into soldiers and where their slots lie; the TheSquad tests then load or play a
 * stage and check upgrades, cards, deaths and aiming on live soldiers. Upgrades are made in two
 * steps, first the user's number and then the event that makes the running squad take it over.
 */
#include "battle/squad/formation.h"
#include "battle/units/character_cacher.h"
#include "engine/physics/collider.h"
#include "match/game_statistics_manager.h"
#include "support/battle_test.h"

using namespace engine;
using testing::ElementsAre;
using enum UnitType;

namespace {

TEST(Formation, TheUpgradeIsSpeltInSoldiersUpToAFullSquad) {
  // The upgrade is written in digits of the base, lowest level first: 7 in base 5 is 2 + 1 * 5,
  // and 130 is 1 * 5 + 1 * 125. At most 493 soldiers fit and the highest levels are served first,
  // so 492 * 125 + 31 keeps 492 of the top level and one of the next, dropping the rest. Negative
  // numbers give nobody, and base 1 puts everyone in the top level.
  const struct {
    int upgrade, base;
    std::array<int, 4> soldiers;
  } cases[] = {
      {4, 5, {4, 0, 0, 0}},         {7, 5, {2, 1, 0, 0}},      {130, 5, {0, 1, 0, 1}},
      {1000, 5, {0, 0, 0, 8}},      {-3, 5, {0, 0, 0, 0}},     {492 * 125 + 31, 5, {0, 0, 1, 492}},
      {INT_MAX, 5, {0, 0, 0, 493}}, {9999, 1, {0, 0, 0, 493}}, {1'000'000, INT_MAX, {493, 0, 0, 0}},
  };
  for (const auto& [upgrade, base, soldiers] : cases)
    EXPECT_EQ(Formation::SoldiersByLevel(upgrade, base), soldiers) << upgrade << " in base " << base;
}

TEST(Formation, SlotsFillTheRingsFromTheCentreAndEachRingBeginsStraightAhead) {
  // Distances are for a spacing of 2. Up to four soldiers stand without a centre; from five on,
  // slot 0 is the centre, which counts as a ring. With ten slots, slot 9 opens the next ring
  // straight ahead at 4, and slot 373 of 493 opens the one at 18.
  const struct {
    int slots, rings, slot;
    Vec3 place;
  } cases[] = {
      {4, 0, 0, {0, 0, 1.5f}}, {4, 0, 1, {-1.5f, 0, 0}}, {5, 2, 0, {0, 0, 0}},       {5, 2, 3, {0, 0, -2}},
      {9, 3, 1, {0, 0, 2}},    {10, 3, 9, {0, 0, 4}},    {493, 10, 373, {0, 0, 18}},
  };
  for (const auto& [slots, rings, slot, place] : cases) {
    const std::vector<Vec3> places = Formation::SlotPositions(slots, 2);
    ASSERT_EQ(std::ssize(places), slots);
    EXPECT_EQ(Formation::RingLevel(slots), rings) << slots;
    EXPECT_LT(Distance(places[slot], place), 1e-4f) << slot << " of " << slots;
  }
  EXPECT_EQ(Formation::SlotPositions(600, 2).size(), 493u);
}

class TheSquad : public BattleTest {
 protected:
  // Keeps the order of the allies' list, so the tests compare the order of the soldiers as well as
  // their kinds.
  static std::vector<UnitType> Kinds() {
    std::vector<UnitType> kinds;
    for (const Ref<AllyController>& soldier : AlliesManager::Allies()) kinds.push_back(soldier->unitType);
    return kinds;
  }

  static void Take(const MessageInteractItem& card) { PostEvent(EventID::OnUISkillSelect, card); }
};

TEST_F(TheSquad, GrowsByOneWithEachUpgradeAndMergesOnTheFifth) {
  // In base 5, 8 is one Normal_1 and three Normal_0, 9 adds a fourth, and 10 turns into two
  // Normal_1. The merged Normal_0 must all have left the field, hence none still spawned.
  User().SetUpgradeSquad(8);
  Load();
  User().SetUpgradeSquad(9);
  PostEvent(EventID::OnUIUpgradeSquad);
  EXPECT_THAT(Kinds(), ElementsAre(Normal_1, Normal_0, Normal_0, Normal_0, Normal_0));
  User().SetUpgradeSquad(10);
  PostEvent(EventID::OnUIUpgradeSquad);
  EXPECT_THAT(Kinds(), ElementsAre(Normal_1, Normal_1));
  EXPECT_EQ(ObjectPool::CountSpawned(Prefab(Normal_0)), 0);
}

TEST_F(TheSquad, FollowsTheStickInFormationAndTheRadarGrowsWithTheRings) {
  User().SetUpgradeSquad(4);
  Play();
  const SphereCollider& radar = Named<SphereCollider>("Radar");
  const float smallRadius = radar.radius;
  const auto& ranges = Record<float>(EventID::OnRangeUp);
  // The fifth soldier changes the formation from a bare group to a centre with a ring, so the
  // radar must widen and announce its new radius exactly once.
  Squad().SpawnAlly(kZero, 0, 1);
  EXPECT_GT(radar.radius, smallRadius);
  EXPECT_THAT(ranges, ElementsAre(radar.radius));

  WalkTo(8);
  RunSeconds(1);
  const auto slots = ObjectPool::GetSpawned(Ref<SceneObject>(Content::Template("stages/squad_slot")));
  ASSERT_EQ(slots.size(), 5u);
  for (const Ref<SceneObject>& slot : slots) {
    // Each slot must have exactly one soldier within half a unit, which rules out both empty slots
    // and two soldiers sharing one.
    const auto isThere = [&](const Ref<AllyController>& soldier) {
      return Distance(soldier->Position(), slot->GetTransform().Position()) < 0.5f;
    };
    EXPECT_EQ(std::ranges::count_if(AlliesManager::Allies(), isThere), 1);
  }
  EXPECT_NEAR(radar.GetTransform().Position().z, 8, 1.5f);
}

TEST_F(TheSquad, ASpecialistTakesARecruitsPlaceAndTheCreepThatHuntedHimTurnsToAnother) {
  Play();
  HoldFire();
  const Ref<SceneObject> recruit = Soldier().Object();
  const Character& creep = SpawnEnemy(Enemy_Hand, {0, 0, 10});
  ASSERT_EQ(creep.target, recruit);

  Take({.interactType = InteractType::Weapon, .weaponType = WeaponType::Sniper});
  EXPECT_THAT(Kinds(), ElementsAre(Special_Sniper));
  EXPECT_FALSE(CharacterCacher::GetUnit(recruit));
  // The creep needs a frame to notice that its target is gone and to choose the specialist
  // instead.
  RunFrames();
  EXPECT_EQ(creep.target.Get(), &Soldier().Object());

  // No recruit is left to replace, so this specialist joins as a second soldier. The melee card
  // has no specialist to offer and leaves a log entry instead.
  Take({.interactType = InteractType::Weapon, .weaponType = WeaponType::Uzi});
  Take({.interactType = InteractType::Weapon, .weaponType = WeaponType::Melee});
  EXPECT_THAT(Kinds(), ElementsAre(Special_Sniper, Special_Uzi));
  EXPECT_EQ(Logged("Ally '$Melee' is not exist!!"), 1);
}

TEST_F(TheSquad, BothUpgradesToughenSoldiersAndTheLivingTakeTheNewHealth) {
  SetHealth(Normal_1, 20);
  User().SetUpgradeSquad(5);
  User().SetUpgradeDamage(3);
  Load();
  // Upgrade levels count from 1, so damage level 3 adds two steps: (20 + 10) * 5 = 150. Health
  // level 4 adds three more steps further down, giving (20 + 25) * 5 = 225 without a respawn.
  EXPECT_EQ(HealthOf(Soldier()).Health(), (20 + 2 * 5) * 5);
  User().SetUpgradeHealth(4);
  PostEvent(EventID::OnUIUpgradeHealth);
  EXPECT_EQ(HealthOf(Soldier()).Health(), (20 + (2 + 3) * 5) * 5);

  const auto& shots = Record<MessageAttack>(EventID::OnFire);
  User().SetUpgradeDamage(4);
  PostEvent(EventID::OnUIUpgradeDamage);
  Begin();
  SpawnEnemy(Enemy_Hand, {0, 0, 6});
  ASSERT_TRUE(AwaitCount(shots, 1, 3));
  // Three steps above the first level give (5 + 15) * 5 = 100; the health upgrade plays no part in
  // damage.
  EXPECT_EQ(shots[0].damage, (5 + 3 * 5) * 5);
}

TEST_F(TheSquad, ACoinCardJoinsTheTallyExceptOnTheResultScreen) {
  Play();
  // The tally runs on through the loop. The card taken in the first state brings it to 100, and
  // the cards taken in the other two must leave it there instead of making 200 or 300.
  for (const auto request : {GameStateManager::InitWave, GameStateManager::Complete, GameStateManager::GameOver}) {
    request({});
    Take({.interactType = InteractType::Cash, .value = 100});
    EXPECT_EQ(GameStatisticsManager::coinEarn.Get(), 100) << NameOf(GameStateManager::CurrentState());
  }
}

TEST_F(TheSquad, TheFallenReturnToThePoolAndTheLastOneLosesTheStage) {
  User().SetUpgradeSquad(2);
  Play();
  const Ref<AllyController> first = Soldier(0), second = Soldier(1);
  Kill(*first);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  RunSeconds(3);
  EXPECT_FALSE(first->Object().IsActive());

  Kill(*second);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  // The stage is torn down while the body still lies there.
  RunToEnd(GameCoreManager::UnloadAll());
  RunSeconds(3);
  EXPECT_THAT(ObjectPool::GetPooled(Ref<SceneObject>(Prefab(Normal_0)->Object())),
              testing::Contains(Ref<SceneObject>(first->Object())));
  EXPECT_TRUE(second);
}

TEST_F(TheSquad, SoldiersStopLookingAtTheirTargetWhenSpawnedAnewAndAtTheWin) {
  Play();
  const auto aimAhead = [&] {
    // Two creeps are needed so that one remains after the soldier's target is killed.
    for (const float x : {-1, 1}) SpawnEnemy(Enemy_Hand, {x, 0, 8});
    ASSERT_TRUE(RunUntil([] { return Soldier().target != nullptr; }, 1));
    Kill(*Soldier().target->GetComponent<Character>());
    RunSeconds(0.3);
    ASSERT_GT(Soldier().GetTransform().Forward().z, 0.5f);
  };
  aimAhead();
  Soldier().Init();
  RunSeconds(0.3);
  EXPECT_EQ(Soldier().forward, kZero);

  aimAhead();
  GameStateManager::WaitComplete();
  RunSeconds(0.6);
  EXPECT_LT(Soldier().GetTransform().Forward().z, -0.99f);
}

TEST_F(TheSquad, ASoldierWithASensorOfHisOwnSeesAsFarAsHisWeaponReaches) {
  Play({.others = R"({"template": "units/toys/normal_0", "name": "Scout", "position": [-15, 0, -15],
      "components": {"AllyController": {"scanByTeam": false}}, "children": [{"name": "Eyes", "layer": "SeesEnemy",
      "components": {"SphereCollider": {"isTrigger": true}, "InteractRadaAttack": {"character": "..", "coli": "."}}}]})"});
  AllyController& scout = Named<AllyController>("Scout");
  scout.GetComponentInChildren<WeaponController>()->attackData.attackRange = 4;
  // Init() comes after the change of range so that the sensor takes up the new reach of 4. Sending
  // the scout to his own position keeps him in place.
  scout.Init();
  scout.GoToPoint(scout.Position());
  SpawnEnemy(Enemy_Hand, {0, 0, 3});
  RunSeconds(0.1);
  EXPECT_FALSE(scout.target);

  // Two units from the scout, this creep is within his reach of 4. The earlier one was near the
  // squad but over 23 away from him, so he must not have picked it up from the others. The target
  // has to be dropped again once it is out of reach.
  const Character& passerBy = SpawnEnemy(Enemy_Hand, {-13, 0, -15});
  RunSeconds(0.1);
  EXPECT_EQ(scout.target.Get(), &passerBy.Object());
  EXPECT_TRUE(RunUntil([&] { return !scout.target; }, 5));
}

TEST_F(TheSquad, ExtremeNumbersGiveAFullSquadAndNoMore) {
  User().SetUpgradeSquad(INT_MAX);
  User().SetUpgradeDamage(INT_MAX);
  Config().SetAllyAtBuff(INT_MAX);
  Load();
  EXPECT_EQ(AlliesManager::AllyCount(), Formation::sumOfChildren);
  EXPECT_TRUE(std::isfinite(HealthOf(Soldier()).Health()));
  PostEvent(EventID::OnUIJoinX2, EventID::OnUIJoinX2);
  for (const WeaponType weapon : {WeaponType::Pistol, WeaponType::Uzi})
    PostEvent(EventID::OnItemPickUp, MessageInteractItem{InteractType::Weapon, nullptr, 1, weapon});
  // The doubled joining and two weapon pickups together may raise a full squad by one soldier and
  // no more.
  EXPECT_EQ(AlliesManager::AllyCount(), Formation::sumOfChildren + 1);
}

}  // namespace
