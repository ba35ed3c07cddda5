#include "battle/health/health_controller.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "data/theme_manager.h"
#include "quillkit/object_pool.h"
#include "support/journey_test.h"

using namespace engine;

namespace {

// Adds up the blows that land, before critical hits.
class Referee final : public Component {
 public:
  std::map<Ref<SceneObject>, float> dealt;
  int volleys = 0;

  void OnEnable() override {
    subscriptions.Listen(EventID::OnTakeDamage, this, &Referee::OnBlow);
    subscriptions.Listen(EventID::BossSkillGrenade, this, &Referee::OnVolley);
    subscriptions.Listen(EventID::BossSkillMortar, this, &Referee::OnVolley);
  }
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnBlow(const MessageAttack& msg) { dealt[msg.attacker] += msg.damage; }
  void OnVolley(const MessageAttack&) { ++volleys; }

  Subscriptions subscriptions;
};

// Duels between real templates, at the quiet start of the first stage. Nobody dies of them.
class RosterTest : public JourneyTest {
 protected:
  static constexpr float kBout = 20;

  void SetUp() override {
    Launch();
    Until("Play");
    referee = Make<Referee>();
  }

  static void MakeTireless(Character& character) {
    HealthController& health = *character.GetComponent<HealthController>();
    health.startHP = 1e7f;
    health.SetEnabled(false);
    health.SetEnabled(true);
  }

  // Lets a new enemy fight the squad for a bout, and gives the damage that it dealt in each half.
  std::pair<float, float> Fight(UnitType kind) {
    for (const Ref<AllyController>& ally : AlliesManager::Allies()) MakeTireless(*ally);
    Character& enemy = ObjectPool::Spawn(ThemeManager::GetCreepPrefab(kind), Vec3(3, 0, -6));
    MakeTireless(enemy);
    enemy.Init();
    referee->dealt.clear();
    referee->volleys = 0;
    Wait(kBout / 2);
    const float early = referee->dealt[enemy.Object()];
    Wait(kBout / 2);
    const float late = referee->dealt[enemy.Object()] - early;
    MessageAttack end{.victim = enemy.Object()};
    enemy.GetComponent<HealthController>()->Die(end);
    // Long enough for the body to go back to its pool, and for every shell to land.
    Wait(3);
    return {early, late};
  }

  Ref<Referee> referee;
};

TEST_F(RosterTest, EveryEnemyKeepsHurtingASquadThatStandsStillAndOnlyBossesThrowVolleys) {
  AlliesManager::instance->SpawnAlly(kZero, 0, 8);
  for (int i = static_cast<int>(UnitType::Enemy_Grenade); i <= static_cast<int>(UnitType::Boss_Shotgun); ++i) {
    const auto kind = static_cast<UnitType>(i);
    SCOPED_TRACE(NameOf(kind));
    const auto [early, late] = Fight(kind);
    EXPECT_GT(early, 0);
    EXPECT_GT(late, 0);
    EXPECT_EQ(referee->volleys > 0, kind >= UnitType::Boss_Grenade);
  }
}

TEST_F(RosterTest, EverySpecialistDealsSeveralTimesWhatARecruitDoes) {
  using enum WeaponType;
  for (const WeaponType weapon : {Shotgun, Rifle, Grenade, RPG, Mortar, Sniper, Uzi}) {
    AlliesManager::instance->SpawnSpecial(kZero, weapon, 1);
  }
  AlliesManager::instance->SpawnAlly(kZero, 0, 1);
  Fight(UnitType::Enemy_Pistol);

  const float recruit = referee->dealt[AlliesManager::Allies().back()->Object()];
  EXPECT_GT(recruit, 0);
  for (const Ref<AllyController>& ally : AlliesManager::Allies()) {
    if (ally->unitType == UnitType::Normal_0) continue;
    EXPECT_GT(referee->dealt[ally->Object()], 2 * recruit) << ally->Name();
  }
}

}  // namespace
