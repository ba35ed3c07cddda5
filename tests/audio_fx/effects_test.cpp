/*
 * Checks the visual effects by the particles and labels that they leave in the scene. Each test
 * builds a small scene from JSON, triggers an effect by a direct call, an event or a pointer
 * press, and lets game time run. It then reads particle positions through Spots, or asks
 * ObjectPool how many objects are out and how many are back. Most checks come in pairs, just
 * before and just after a moment, to pin down when something appears or returns.
 */
#include "audio_fx/fx_manager.h"
#include "audio_fx/particle_lock_at.h"
#include "audio_fx/text_mesh_effect_manager.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text_mesh.h"
#include "quillkit/event_dispatcher.h"
#include "quillkit/object_pool.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class Effects : public GameTest {
 protected:
  // Each system is named after its field. Further fields and objects begin with a comma.
  void LoadManager(std::string fields = "", std::string objects = "") {
    // For the kind hit this adds the field "hitFx" with the value "hit" and an object of that name
    // with an empty effect, so Spots("hit") reads exactly what the manager emitted through that
    // field. Both parameters are copies and are extended in place.
    for (const char* kind : {"hit", "hitCrit", "explosionSmall", "explosionBig", "playerInit", "enemyInit",
                             "warningPlayerSmall", "warningPlayerBig", "warningEnemySmall", "warningEnemyBig"}) {
      fields += fmt::format(R"(, "{0}Fx": "{0}")", kind);
      objects += R"(, {"name": ")" + std::string(kind) + R"(", "components": {"ParticleSystem": {"effect": {}}}})";
    }
    LoadObjects(R"([{"name": "Fx", "components": {"FxManager": {"efxMoney": "Money")" + fields + R"(}}},
      {"name": "Money", "active": false, "components": {"TextMesh": {}, "EfxMoney": {"txtMoney": "."}}})" +
                objects + "]");
    RunFrames();
  }

  std::vector<Vec3> Spots(const std::string& system) {
    std::vector<Vec3> spots;
    for (const Particle& particle : Named<ParticleSystem>(system).Particles()) spots.push_back(particle.position);
    return spots;
  }
};

TEST_F(Effects, OneSystemServesEverySpotAndWarningsWait) {
  LoadManager();
  const Vec3 here(1, 0, 2), there(-4, 0, 9);
  FxManager::TakeDamageFx(here, false);
  FxManager::TakeDamageFx(there, false);
  FxManager::TakeDamageFx(there, true);
  // Two normal hits share one system, which holds a particle for each, in the order of the calls.
  EXPECT_EQ(Spots("hit"), (std::vector{here, there}));
  EXPECT_EQ(Spots("hitCrit"), std::vector{there});

  // A size of 2 still picks the small system and 2.01 the big one. Even with a time of 0 nothing
  // shows within the call itself; the particle comes in a later frame.
  FxManager::WarningEnemyFx({.position = here, .time = 0, .size = 2});
  FxManager::WarningPlayerFx({.position = there, .time = 0.5f, .size = 2.01f});
  EXPECT_TRUE(Spots("warningEnemySmall").empty());
  // The wait of 0.5 s is bracketed by looking at 0.4 s and again at 0.6 s.
  RunSeconds(0.4);
  EXPECT_EQ(Spots("warningEnemySmall"), std::vector{here});
  EXPECT_TRUE(Spots("warningPlayerBig").empty());
  RunSeconds(0.2);
  EXPECT_EQ(Spots("warningPlayerBig"), std::vector{there});
}

TEST_F(Effects, EachCashPickupRaisesAPooledLabel) {
  LoadManager();
  // The buff in the middle must raise no label, so three pickups give two.
  for (const InteractType type : {InteractType::Cash, InteractType::Buff, InteractType::Cash}) {
    PostEvent(EventID::OnItemPickUp, MessageInteractItem{.interactType = type, .value = 7, .position = {1, 5, 2}});
  }
  RunSeconds(1.4);
  const auto labels = ObjectPool::GetSpawned(Named("Money").GetComponent<TextMesh>());
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->GetText(), "+7");
  // The label keeps the item's x and z but not its height: it is at 3, although the item lay at 5.
  EXPECT_EQ(labels[0]->GetTransform().Position(), Vec3(1, 3, 2));
  RunSeconds(0.15);
  // The pool holds 15 although two labels were out, so it is filled ahead of need.
  EXPECT_EQ(ObjectPool::CountPooled(Named("Money")), 15);
}

TEST_F(Effects, FloatingTextsAndStoppedSystemsReturnToThePool) {
  LoadObjects(R"([{"name": "Texts", "components": {"TextMeshEffectManager": {"textMesh": "Label"}}},
    {"name": "Label", "components": {"TextMesh": {}}},
    {"name": "Puff", "active": false, "components": {"ParticleSystemAutoRecycle": {},
      "ParticleSystem": {"effect": {"lifetime": 0.2}, "count": 1, "duration": 0.1, "playOnEnable": true}}}])");
  RunFrames();
  ObjectPool::CreatePool(Named("Puff"));
  ObjectPool::Spawn(Ref<SceneObject>(Named("Puff")));
  Named<TextMeshEffectManager>("Texts").DoAnimation("Hi", kWhite, {0, 2, 0});
  // The system emits for 0.1 s and its particle lives for 0.2 s, so the puff is still out at 0.1 s
  // and must be back by 0.4 s.
  RunSeconds(0.1);
  EXPECT_GT(Named("Texts").GetTransform().Child(0).Position().y, 2.5f);
  EXPECT_EQ(ObjectPool::CountSpawned(Named("Puff")), 1);
  RunSeconds(0.3);
  // One text was shown, yet ten labels are pooled, so this pool too is filled in advance.
  EXPECT_EQ(ObjectPool::CountPooled(Named("Label")), 10);
  EXPECT_EQ(ObjectPool::CountPooled(Named("Puff")), 1);
}

TEST_F(Effects, CoinsDriftThenFlyToTheirTargetAndReportOnceEach) {
  LoadObjects(
      R"([{"name": "Coins", "components": {"ParticleSystem": {"effect": {"lifetime": 5}}, "ParticleLockAt": {}}},
    {"name": "Reward", "position": [-3, -2, 8]}, {"name": "Counter", "position": [4, 9, 0]}])");
  ParticleLockAt& coins = Named<ParticleLockAt>("Coins");
  int arrived = 0;
  coins.OnEmitDone.Add(&coins, [&](int) { ++arrived; });
  coins.Emit(6, Named("Reward").GetTransform(), Named("Counter").GetTransform());
  RunSeconds(3.9);
  const std::vector<Vec3> waiting = Spots("Coins");
  // The coins wait at the x and y of the reward, but at z 0 instead of its 8.
  EXPECT_EQ(waiting, std::vector(6, Vec3(-3, -2, 0)));
  RunSeconds(0.55);
  // The way from (-3, -2, 0) to (4, 9, 0) is about 13 long, so in 0.55 s the coin has covered at
  // least 11 of it.
  EXPECT_LT(Distance(Spots("Coins").front(), {4, 9, 0}), 2);
  RunSeconds(2);
  EXPECT_EQ(arrived, 6);
  EXPECT_EQ(coins.NumParticlesAlive, 0);
}

TEST_F(Effects, InDebugAPressOnTheGroundEmitsAroundThatSpot) {
  LoadManager(R"(, "isDebug": true, "groundLayer": ["Ground"], "particleTest": "hit", "emit": 3)", R"(,
    {"name": "Eye", "tag": "MainCamera", "position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
    {"name": "Floor", "layer": "Ground", "components": {"BoxCollider": {"size": [50, 2, 50], "isTrigger": true}}})");
  // The camera looks straight down from a height of 10, so the middle of the screen lies over the
  // origin. The floor is 2 high and centred on zero, which puts its top at y 1. The floor is a
  // trigger, and the press must find it all the same.
  Input::PointerDown(Display::Size() / 2.0f);
  RunFrames(3);
  const std::vector<Vec3> spots = Spots("hit"), expected{{0, 1, 0}, {-2, 1, 0}, {2, 1, 0}};
  // Three frames have run, so three particles also mean that one press emits once and not in each
  // frame.
  ASSERT_EQ(spots.size(), expected.size());
  for (std::size_t i = 0; i < spots.size(); ++i) EXPECT_LT(Distance(spots[i], expected[i]), 0.01) << i;
}

}  // namespace
