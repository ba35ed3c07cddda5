/*
 * Plays short battles and checks how creeps, a boss and bonus targets behave in them. A fixture
 * sets up the battle, stops the squad from shooting, and brings in the opponent; game time then
 * runs until a recorded event, a state or a deadline. Record hands back a list that keeps growing
 * as events arrive, so tests hold it by reference and look at its newest entry. States are
 * recognised by their type through IsDoing. Weapon ammo and health are set before the spawn that
 * should use them.
 */
#include "battle/states/combat_states.h"
#include "battle/states/patrol_states.h"
#include "battle/units/boss_controller.h"
#include "battle/weapons/bullet_controller.h"
#include "battle/weapons/bullet_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "match/game_statistics_manager.h"
#include "support/battle_test.h"

using namespace engine;
using testing::ElementsAre;
using enum UnitType;

namespace {

// True also for a type derived from State. A character without a state gives false, as a cast of
// null yields null.
template <class State>
bool IsDoing(const Character& character) {
  return dynamic_cast<State*>(character.CurrentState()) != nullptr;
}

Animator& AnimatorOf(const Character& character) { return *character.GetComponentInChildren<Animator>(); }

class Creeps : public BattleTest {
 protected:
  // A fist fighter within reach of a soldier who does not shoot back.
  Character& Brawler(int ammo) {
    // With `ammo` blows to spend, a test can tell in advance when the creep must reload.
    WeaponOf(Enemy_Hand).ammo = ammo;
    Play();
    HoldFire();
    RunSeconds(0.5);
    return SpawnEnemy(Enemy_Hand, Soldier().Position() + kForward);
  }

  // Leaves play for four seconds and returns to it, long enough for an attack or a reload that has
  // begun to run out in between.
  void PickCards() {
    GameStateManager::InitWave();
    RunSeconds(4);
    GameStateManager::Play();
  }
};

TEST_F(Creeps, HuntTheNearestSoldierAndThenTheNext) {
  User().SetUpgradeSquad(2);
  Play();
  HoldFire();
  RunSeconds(0.5);
  const Ref<SceneObject> front = Soldier(0).Object(), back = Soldier(1).Object();
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  // The creep comes from behind the squad, so the soldier at the back is the nearer one and is hit
  // first.
  const Character& creep = SpawnEnemy(Enemy_Hand, {0, 0, -7});
  ASSERT_TRUE(AwaitCount(hits, 1, 8));
  EXPECT_EQ(hits.back().victim, back);
  EXPECT_GT(creep.GetTransform().Forward().z, 0.9f);
  Kill(Soldier(1));
  EXPECT_TRUE(RunUntil([&] { return hits.back().victim == front; }, 8));
}

TEST_F(Creeps, ReportTheSquadOnceUntilTheirTargetsDeathArmsThemAgain) {
  User().SetUpgradeSquad(3);
  Play();
  HoldFire();
  const auto& reports = Record<MessageEnemyChase>(EventID::OnEnemyChaseInRange);
  const Character& creep = SpawnEnemy(Enemy_Hand, {0, 0, 4});
  RunSeconds(0.5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].source.Get(), &creep.Object());
  // The death of the target is what allows a second report; time alone does not bring one.
  Kill(*creep.target->GetComponent<Character>());
  RunSeconds(0.5);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Creeps, AnAttackThatEndsDuringTheCardPickSpendsNothingAndLeavesTheCreepFreeToWalk) {
  const Character& creep = Brawler(1);
  const auto& blows = Record<MessageAttack>(EventID::OnAttack);
  // Stops between the start of the swing and its blow, which the empty list confirms. The card
  // pick then falls in the middle of an attack.
  ASSERT_TRUE(RunUntil([&] { return AnimatorOf(creep).GetStateInfo(0).IsTag("Attack"); }, 3));
  ASSERT_TRUE(blows.empty());
  Soldier().GoToPoint({0, 0, -15});
  // GoToPoint moves the soldier's goal and Warp moves the agent there at once, so the creep finds
  // nobody in reach after the pick and has to chase.
  Soldier().Agent()->Warp({0, 0, -15});
  PickCards();
  EXPECT_TRUE(IsDoing<ChaseFiniteState>(creep));
  EXPECT_TRUE(RunUntil([&] { return creep.Position().z < -1; }, 4));
}

TEST_F(Creeps, AReloadThatEndsDuringTheCardPickCounts) {
  const Character& creep = Brawler(2);
  const auto& blows = Record<MessageAttack>(EventID::OnAttack);
  ASSERT_TRUE(RunUntil([&] { return IsDoing<ReloadFiniteState>(creep); }, 8));
  PickCards();
  // Still two blows, the whole ammo, so nothing was struck during the pick. Two more before the
  // next reload show that the weapon was really refilled.
  EXPECT_EQ(blows.size(), 2u);
  EXPECT_FALSE(IsDoing<ReloadFiniteState>(creep));
  ASSERT_TRUE(RunUntil([&] { return IsDoing<ReloadFiniteState>(creep); }, 8));
  EXPECT_EQ(blows.size(), 4u);
}

TEST_F(Creeps, HitsCountOnlyInPlayAndOneInFiveIsCriticalAtFiveTimesTheDamage) {
  SetHealth(Enemy_Hand, 10'000);
  const Character& creep = Brawler(1);
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  // Even if each of the 500 hits were critical, they would take 2,500 of the 10,000 health, so the
  // creep outlives them.
  for (int i = 0; i < 500; ++i) Hit(creep, 1);
  const auto critical = std::ranges::count_if(hits, &MessageAttack::isCrit);
  // One in five of 500 is 100, with a standard deviation of about 9. The margin of 35 is nearly
  // four of those, so chance alone will rarely fail the test.
  EXPECT_NEAR(critical, 100, 35);
  GameStateManager::InitWave();
  Kill(creep);
  // A critical hit takes 5 instead of 1, so each adds 4 to the plain 500. With 100 of them 9,100
  // health is left. The kill outside play must take nothing.
  EXPECT_EQ(HealthOf(creep).Health(), 10'000 - 500 - 4 * critical);
}

TEST_F(Creeps, ABodyThatHasFallenComesBackFromThePoolAsANewCreep) {
  SetHealth(Enemy_Hand, 30);
  Character& creep = Brawler(3);
  const auto& deaths = Record<MessageAttack>(EventID::OnDeath);
  RunSeconds(0.5);
  Kill(creep);
  // The second kill strikes a creep that is already dead and must not report another death.
  Kill(creep);
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0].victimHealth, 30);
  ASSERT_TRUE(RunUntil([&] { return !creep.Object().IsActive(); }, 3));

  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  // Comparing addresses proves that the pool handed out the same body, which is why `creep` can
  // still be used below.
  ASSERT_EQ(&SpawnEnemy(Enemy_Hand, {0, 0, 5}), &creep);
  EXPECT_EQ(HealthOf(creep).Health(), 30);
  EXPECT_TRUE(AwaitCount(hits, 1, 6));
  EXPECT_NEAR(creep.Position().y, 0, 0.1f);
}

TEST_F(Creeps, GrowStrongerWithEachRoundOfTheEndlessStage) {
  SetHealth(Enemy_Hand, 20);
  Load({.waves = Wave(1) + "," + Wave(2) + "," + Wave(3), .mode = "Endless"});
  GameStateManager::Play();
  HoldFire();
  const auto& blows = Record<MessageAttack>(EventID::OnAttack);
  // Sets the checkpoint before the spawn, as the creep's strength is to follow from it. The count
  // to wait for is worked out before the wait begins, so it is the next blow. The creep is killed
  // at the end, so that the next round does not measure its blows.
  const auto firstBlowAt = [&](int checkpoint, float health) {
    User().endlessCheckpoint = checkpoint;
    const Character& creep = SpawnEnemy(Enemy_Hand, {0, 0, 3});
    EXPECT_FLOAT_EQ(HealthOf(creep).Health(), health);
    EXPECT_TRUE(AwaitCount(blows, blows.size() + 1, 5));
    const float damage = blows.back().damage;
    Kill(creep);
    return damage;
  };
  const float plain = firstBlowAt(2, 20);
  // With three waves to a round, checkpoint 2 lies in the first round and 7 two rounds later.
  // Health goes from 20 to 45, a factor of 2.25, and damage must grow by the same factor.
  EXPECT_FLOAT_EQ(firstBlowAt(7, 45), plain * 2.25f);
  // Growth over so many rounds would overflow a float if nothing held it back.
  User().endlessCheckpoint = INT_MAX;
  EXPECT_TRUE(std::isfinite(HealthOf(SpawnEnemy(Enemy_Hand, kZero)).Health()));
}

TEST_F(Creeps, ABossAnnouncesItselfThrowsAVolleyOfFiveAndReportsItsHealth) {
  SetHealth(Boss_Grenade, 1000);
  WeaponOf(Boss_Grenade).ammo = 1;
  Play();
  HoldFire();
  const auto& announced = Record<Ref<SceneObject>>(EventID::OnBossInit);
  const auto& shares = Record<float>(EventID::OnBossDamaged);
  auto& boss = static_cast<BossController&>(SpawnEnemy(Boss_Grenade, {0, 0, 7}));
  boss.skillType = EventID::BossSkillMortar;
  EXPECT_THAT(announced, ElementsAre(Ref<SceneObject>(boss.Object())));

  const auto& skills = Record<MessageAttack>(EventID::BossSkillMortar);
  ASSERT_TRUE(AwaitCount(skills, 1, 20));
  // The prefab is the key under which the pool lists the shells in flight.
  const Ref<BulletController> shell =
      BulletManager::instance->GetBulletData(boss.Object(), WeaponType::Mortar).bulletPrefab;
  std::set<Ref<BulletController>> volley;
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  // The condition is false each time, so this runs for the full 1.1 s and gathers the shells in
  // flight at each step. The set counts a shell once, however often it is seen.
  RunUntil(
      [&] {
        for (const Ref<BulletController>& thrown : ObjectPool::GetSpawned(shell)) volley.insert(thrown);
        return false;
      },
      1.1);
  ASSERT_EQ(volley.size(), 5u);
  // The random offset of each shell must be between 1 and 3 long.
  for (const Ref<BulletController>& thrown : volley) EXPECT_NEAR(Length(thrown->messageAttack.randomPos), 2, 1);
  EXPECT_TRUE(RunUntil([&] { return ObjectPool::CountSpawned(shell) == 0; }, 6));
  EXPECT_TRUE(std::ranges::any_of(hits, &MessageAttack::IsExplosion));
  EXPECT_TRUE(AwaitCount(Record<MessageAttack>(EventID::OnFire), 1, 8)) << "it fights on";

  Hit(boss, 100);
  Kill(boss);
  // The hit of 100 leaves 0.9 of 1,000 health, or 0.5 if it is critical and takes 500. The kill
  // then reports 0.
  EXPECT_THAT(shares, ElementsAre(testing::AnyOf(0.9f, 0.5f), 0));
}

class BonusTargets : public BattleTest {
 protected:
  // A target of our own settings, in place of a kind's.
  Character& Release(const std::string& settings, Vec3 position, const std::string& patrol = "") {
    // The settings are spliced in behind a comma, so they must hold at least one field and no
    // comma at either end. The object starts inactive, which leaves time to place it.
    Play({.patrol = patrol,
          .others = R"({"template": "units/toys/bonus_base_00", "name": "Target", "active": false, "components": {
            "HealthController": {"startHP": 25}, "BonusController": {"speedOnMove": 6, "speedOnFlee": 8, )" +
                    settings +
                    R"(}}, "children": [{"name": "Sensor", "components": {"SphereCollider": {"radius": 5}}}]})"});
    HoldFire();
    Character& target = Named<Character>("Target");
    // The position is set before the target wakes and before Init, so its first state already
    // starts from there.
    target.GetTransform().SetPosition(position);
    target.Object().SetActive(true);
    target.Init();
    return target;
  }

  bool AwaitRest(const Character& target) {
    // Waits for EnemyStandingFiniteState first and for TimerFiniteState after it. A rest that is
    // still going on from the last call is thus not counted twice.
    return RunUntil([&] { return IsDoing<EnemyStandingFiniteState>(target); }, 2) &&
           RunUntil([&] { return IsDoing<TimerFiniteState>(target); }, 8);
  }
};

TEST_F(BonusTargets, PatrolTheMissionPointsInALoopAndStandStillAtEach) {
  const Character& target = Release(R"("randomPartrol": false, "fleeable": false)", {0, 0, 15},
                                    R"({"name": "A", "position": [-3, 0, 15]}, {"name": "B", "position": [3, 0, 15]})");
  float side = 0;
  for (int leg = 0; leg < 3; ++leg) {
    ASSERT_TRUE(AwaitRest(target));
    EXPECT_NEAR(std::abs(target.Position().x), 3, 0.6f);
    // The product of the last x and this one is negative when the sides differ, as -3 and 3 give
    // -9. On the first leg `side` is 0, so the target may begin at either end.
    EXPECT_LE(side * target.Position().x, 0);
    side = target.Position().x;
    EXPECT_EQ(AnimatorOf(target).GetFloat("Speed"), 0);
  }
}

TEST_F(BonusTargets, RandomPointsBeyondTheEdgeAreBroughtOntoTheMesh) {
  // From 19 a range of 12 reaches as far as 31. A point off the mesh that was not brought back
  // would leave a leg without a rest and fail the wait.
  const Character& target = Release(R"("randomPartrol": true, "rangePartrol": 12, "fleeable": false)", {19, 0, 19});
  for (int leg = 0; leg < 6; ++leg) ASSERT_TRUE(AwaitRest(target)) << leg;
}

TEST_F(BonusTargets, FarFromAnyMeshTheSearchGivesUpAndTheTargetStands) {
  const Character& target = Release(R"("randomPartrol": true)", {500, 0, 500});
  RunSeconds(0.5);
  EXPECT_TRUE(target.CurrentState());
  // A state is set, but it is not the one that AwaitRest looks for first, so the target has not
  // begun a leg.
  EXPECT_FALSE(IsDoing<EnemyStandingFiniteState>(target));
}

TEST_F(BonusTargets, FleeFromTheSquadThenPayForEveryHitAndTheirDeath) {
  const Character& target = Release(R"("randomPartrol": false, "fleeable": true)", {0, 0, 10});
  // Keeps the address of the state, so the check after the flight demands the same state object
  // and not just one of its type.
  const FiniteState* standing = target.CurrentState();
  WalkTo(4.5f);
  ASSERT_TRUE(RunUntil([&] { return IsDoing<FleeFiniteState>(target); }, 1));
  ASSERT_TRUE(RunUntil([&] { return target.CurrentState() == standing; }, 3.1));
  EXPECT_GT(target.Position().z, 15);

  Hit(target, 1);
  Kill(target);
  GameStateManager::WaitComplete();
  RunSeconds(3);
  EXPECT_EQ(GameStatisticsManager::coinEarn.Get(), (2 + 3) * 5);
}

}  // namespace
