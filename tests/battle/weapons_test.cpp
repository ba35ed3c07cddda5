/*
 * Checks weapons from the shot to its effect: who can hurt whom, how projectiles fly, pierce and
 * explode, and how bodies are thrown. Shots are made either by letting fighters act on their own,
 * by posting a hand-built attack message, or by launching a projectile that was written into the
 * stage. Most tests silence the squad and use motionless enemies as targets, so that the recorded
 * hits come from the shot under test.
 */
#include "battle/weapons/bullet_controller.h"
#include "battle/weapons/bullet_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "support/battle_test.h"

using namespace engine;
using testing::ElementsAre;
using enum UnitType;

namespace {

class Weapons : public BattleTest {
 protected:
  // An enemy that can be hurt, but neither moves nor attacks.
  static Character& Dummy(Vec3 position) {
    Character& dummy = SpawnEnemy(Enemy_Hand, position);
    // Speed 0 stops it from walking and separation radius 0 from being pushed aside by its
    // neighbours; tests rely on its staying exactly where it was put.
    dummy.Agent()->speed = dummy.Agent()->separationRadius = 0;
    dummy.GetComponentInChildren<WeaponController>()->attackData.attackRange = 0;
    return dummy;
  }

  static MessageAttack Shot(const Character& attacker, const Character& victim, WeaponType weapon) {
    return {.attacker = attacker.Object(),
            .victim = victim.Object(),
            .bulletPos = attacker.Position() + kUp,
            .damage = 1,
            .attackData = {.attackRange = 12, .weaponType = weapon}};
  }

  static const BulletData& Row(const Character& shooter, WeaponType weapon) {
    return BulletManager::instance->GetBulletData(shooter.Object(), weapon);
  }

  // Sends off a projectile of the stage, from the origin up the arena.
  Ref<BulletController> Launch(const std::string& name) {
    BulletController& bullet = Named<BulletController>(name);
    // The projectile lies inactive in the stage and has to be switched on before it is given its
    // attack and direction.
    bullet.Object().SetActive(true);
    bullet.DoInit({.damage = 1, .attackData = {.attackRange = 12}}, kForward);
    return bullet;
  }

  // A straight projectile of the squad's, with these settings and this kind of damage.
  static std::string Projectile(const std::string& flight, const std::string& damage, const std::string& settings) {
    // The damage name is used twice, as the component and as the receiver of the collision call,
    // so the two cannot drift apart. The settings are pasted straight after another field and must
    // therefore be empty or begin with a comma.
    return fmt::format(
        R"({{"name": "Shot", "active": false, "layer": "PlayerBullet", "position": [0, 1, 0], "components": {{
        "Rigidbody": {{"useGravity": false}}, "SphereCollider": {{"isTrigger": true, "radius": 0.2}},
        "BulletStraight": {{"rigid": ".", "visual": "Visual", "speed": 40, {0},
          "onCollided": [{{"target": ".", "call": "{1}.Ins_DoDamage"}}]}},
        "{1}": {{"bullet": "."{2}}}}}, "children": [{{"name": "Visual"}}]}})",
        flight, damage, settings);
  }

  static std::vector<float> Depths(const std::vector<MessageAttack>& hits) {
    std::vector<float> depths;
    // Reads where the victim is now, not where it was hit, which comes to the same for targets
    // that do not move. Rounding allows exact comparison.
    for (const MessageAttack& hit : hits) depths.push_back(std::round(hit.victim->GetTransform().Position().z));
    return depths;
  }
};

TEST_F(Weapons, EveryKindThatFightsCanHurtTheOtherSide) {
  Play();
  auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  const auto expectToHurt = [&](const Character& fighter) {
    const auto isByFighter = [&](const MessageAttack& hit) { return hit.attacker.Get() == &fighter.Object(); };
    // Forgets hits from earlier fighters; the check on the attacker then ignores blows struck by
    // anybody else.
    hits.clear();
    EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(hits, isByFighter); }, 30)) << NameOf(fighter.unitType);
  };
  // Walks the enum by value, so every kind lying between these two is tried, one at a time.
  for (int kind = static_cast<int>(Enemy_Grenade); kind <= static_cast<int>(Boss_Shotgun); ++kind) {
    const Character& enemy = SpawnEnemy(UnitType(kind), {0, 0, 6});
    expectToHurt(enemy);
    Kill(enemy);
  }
  for (const UnitType kind : Squad().allySpecialTypes) {
    Squad().SpawnSpecial(kZero, WeaponOf(kind).weaponType, 1);
    const Character& dummy = Dummy({0, 0, 8});
    expectToHurt(*AlliesManager::Allies().back());
    Kill(dummy);
  }
}

TEST_F(Weapons, AShotFansOutEvenlyFromAPoolThatIsMadeOnDemandAndClearedWithTheStage) {
  Play();
  HoldFire();
  const Character& shooter = Dummy({0, 0, -15});
  const BulletData& row = Row(shooter, WeaponType::Shotgun);
  ASSERT_FALSE(row.randomAngle);
  PostEvent(EventID::OnFire, Shot(shooter, Soldier(), WeaponType::Shotgun));
  const auto pellets = ObjectPool::GetSpawned(row.bulletPrefab);
  ASSERT_EQ(std::ssize(pellets), row.numOfBulletsPerShoot);
  for (int i = 0; i < std::ssize(pellets); ++i) {
    const Vec3 velocity = pellets[i]->GetComponent<Rigidbody>()->velocity;
    // Pellets are spread from one edge of the range to the other. Five pellets over 40 degrees
    // would leave at -20, -10, 0, 10 and 20. The 1.0 keeps the division from being done in whole
    // numbers.
    EXPECT_NEAR(std::atan2(velocity.x, velocity.z) / kDegToRad,
                row.angleRange * (i / (row.numOfBulletsPerShoot - 1.0) - 0.5), 0.1);
  }

  RunToEnd(GameCoreManager::UnloadAll());
  RunSeconds(0.1);
  // Unloading must destroy the bullets themselves, not merely put them back in the pool, so the
  // reference turns null.
  EXPECT_FALSE(pellets[0]);
}

TEST_F(Weapons, APiercingShotHurtsOneMoreThanItPassesThrough) {
  Play({.others = Projectile(R"("numOfThrough": 2)", "DamageSingle", "")});
  HoldFire();
  for (const float z : {3, 5, 7, 9}) Dummy({0, 0, z});
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  Launch("Shot");
  // At speed 40 the target at 9 could be reached in under a quarter of a second, so it is spared
  // because the shot was spent on the third victim, not for want of time.
  RunSeconds(0.5);
  EXPECT_THAT(Depths(hits), ElementsAre(3, 5, 7));
}

TEST_F(Weapons, ARocketThatMissesBlowsUpAtTheEndOfItsRangeAfterItsFuse) {
  Play({.others = Projectile(R"("delayToExplose": 1)", "DamageAOE", R"(, "aoeRange": 4, "targetLayer": ["Enemy"])")});
  HoldFire();
  // The targets stand 2 to the side, clear of the flight path. From a blast at 12 with radius 4,
  // those at 11 and 14 are about 2.2 and 2.8 away, and the one at 4 is more than 8.
  for (const float z : {4, 11, 14}) Dummy({2, 0, z});
  const auto& hits = Record<MessageAttack>(EventID::OnTakeDamage);
  const Ref<BulletController> rocket = Launch("Shot");
  // The flight of 12 at speed 40 takes 0.3 seconds and the fuse another 1, so the blast is due at
  // about 1.3: nothing yet at 1.2, all over by 2.5.
  RunSeconds(1.2);
  EXPECT_TRUE(hits.empty());
  RunSeconds(1.3);
  ASSERT_THAT(Depths(hits), testing::UnorderedElementsAre(11, 14));
  EXPECT_LT(Distance(hits[0].explosionPos, {0, 0, 12}), 1.5f);
  EXPECT_FALSE(rocket);
}

TEST_F(Weapons, TheDeadAreThrownAwayFromTheBlastOrElseFromTheirAttacker) {
  Play();
  for (const bool isBlast : {false, true}) {
    const Character& victim = Dummy({0, 0, 10});
    MessageAttack blow{.attacker = Soldier().Object(), .victim = victim.Object(), .damage = 1e30f};
    if (isBlast) blow.explosionPos = {0, 0, 12};
    PostEvent(EventID::OnAttack, blow);
    RunSeconds(1);
    const float thrown = victim.Object().FindChild("Model/Hips")->GetTransform().Position().z - 10;
    // The attacker stands at 0 and the blast lies at 12, on opposite sides of the victim at 10. A
    // blast must therefore throw the body towards smaller depths, hence the changed sign.
    EXPECT_GT(isBlast ? -thrown : thrown, 0.3f) << isBlast;
  }
}

TEST_F(Weapons, ShotsSkillsAndRagdollsEndQuietlyWhenSomebodyHasBeenDestroyed) {
  SetHealth(Normal_0, 1);
  Play();
  HoldFire();
  RunSeconds(0.5);
  Character& shooter = Dummy({0, 0, 6});
  Character& bystander = Dummy({10, 0, -10});
  const Character& thrower = Dummy({15, 0, -10});
  const Ref<BulletController> shell = Row(thrower, WeaponType::Mortar).bulletPrefab;
  PostEvent(EventID::OnFire, Shot(shooter, Soldier(), WeaponType::Pistol));
  PostEvent(EventID::BossSkillMortar, Shot(shooter, Soldier(), WeaponType::Mortar));
  PostEvent(EventID::OnFire, Shot(thrower, bystander, WeaponType::Grenade));
  PostEvent(EventID::BossSkillMortar, Shot(thrower, bystander, WeaponType::Mortar));
  // The message is built while both are still alive, since Shot() reads them, and is posted after
  // the bystander is gone.
  MessageAttack late = Shot(thrower, bystander, WeaponType::Pistol);
  shooter.Object().DestroyImmediate();
  bystander.Object().DestroyImmediate();
  PostEvent(EventID::OnFire, late);

  RunSeconds(3);
  // The shot already on its way still has to fell the soldier, who has one health point, though
  // its shooter no longer exists. No mortar shell may have been made at all, neither in flight nor
  // in the pool.
  EXPECT_EQ(AlliesManager::AllyCount(), 0);
  EXPECT_EQ(ObjectPool::CountSpawned(shell) + ObjectPool::CountPooled(shell), 0);
}

}  // namespace
