/*
 * Runs particle systems built from JSON content through engine frames, and checks how many
 * particles live, where they are and when a system counts as stopped. Emission and fading advance
 * with the frames, so each test sets up a system, emits or plays, runs some time and then looks.
 * The last test steps the motion of one particle directly, without an engine.
 */
#include "engine/render/particle_system.h"

#include "engine/content/content_node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem& Load(const std::string& fields) {
    LoadObjects(R"([{"name": "Fx", "components": {"ParticleSystem": {)" + fields + "}}}]");
    return Named<ParticleSystem>("Fx");
  }
};

TEST_F(ParticleSystemTest, ParticlesStayWhereTheEmitterWasWhenEachWasEmitted) {
  // With room for two, the third emission is dropped and replaces neither earlier particle.
  ParticleSystem& hits = Load(R"("effect": {}, "maxParticles": 2)");
  for (const float x : {3.0f, -4.0f, 9.0f}) {
    hits.GetTransform().SetPosition({x, 0, 0});
    hits.Emit(1);
  }
  RunFrames();

  ASSERT_EQ(hits.Particles().size(), 2u);
  EXPECT_EQ(hits.Particles()[0].position, Vec3(3, 0, 0));
  EXPECT_EQ(hits.Particles()[1].position, Vec3(-4, 0, 0));
}

TEST_F(ParticleSystemTest, ARateEmitsItsExactCountWhateverTheFrameLength) {
  ParticleSystem& coins = Load(R"("effect": {"lifetime": 5})");
  for (const double frame : {1.0 / 60, 1.0 / 144, 0.3}) {
    for (const int count : {1, 6, 20}) {
      coins.Clear();
      coins.emissionRate = count;
      coins.Play();
      for (double time = 0; time < 2; time += frame) app->Frame(frame);
      // A lifetime of 5 outlasts the 2 seconds run, so each particle emitted is still there to be
      // counted. Frames of 0.3 seconds do not divide a second evenly, yet must neither add nor
      // lose one.
      EXPECT_EQ(std::ssize(coins.Particles()), count) << frame;
    }
  }
}

TEST_F(ParticleSystemTest, StopIsReportedOnceAfterTheLastBurstHasFaded) {
  ParticleSystem& blast = Load(R"("count": 1, "playOnEnable": true,
      "effect": {"lifetime": 0.1, "bursts": [{"delay": 0.5, "lifetime": [0.2, 0.5]}]})");
  int stops = 0;
  blast.onStopped.Add(&blast, [&] { ++stops; });

  // The first particle is gone after 0.1 seconds, but the burst starts at 0.5 and may last until
  // 1.0.
  RunSeconds(0.9);
  EXPECT_FALSE(blast.IsStopped());
  RunSeconds(1);
  EXPECT_TRUE(blast.IsStopped());
  EXPECT_EQ(stops, 1);

  blast.Play();
  blast.Object().SetActive(false);
  // An inactive system must neither emit nor report another stop.
  blast.Emit(1);
  RunSeconds(2);
  EXPECT_TRUE(blast.Particles().empty());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndWrittenLifetimesHold) {
  ParticleSystem& aura = Load(R"("effect": {"lifetime": 9}, "count": 1, "duration": 0.5, "loop": true)");
  aura.Play();
  RunSeconds(1.2);
  aura.Stop();
  RunSeconds(1);
  // Rounds begin at 0, 0.5 and 1.0 seconds with one particle each, and none follows the stop at
  // 1.2.
  ASSERT_EQ(aura.Particles().size(), 3u);

  for (Particle& particle : aura.Particles()) particle.remainingLifetime = 0;
  RunFrames();
  EXPECT_TRUE(aura.IsStopped());
}

TEST_F(ParticleSystemTest, OnlyRealTimeParticlesAgeWhileTheGameStandsStill) {
  ParticleSystem& system = Load(R"("effect": {})");
  Time::SetScale(0);
  system.SetStartLifetime(0.2f);
  system.Emit(1);
  RunSeconds(0.5);
  EXPECT_FALSE(system.IsStopped());

  system.realTime = true;
  RunSeconds(0.5);
  EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, EmittingLeavesTheGamesRandomNumbersAlone) {
  ParticleSystem& system = Load(R"("effect": {"speed": [1, 5], "spread": [0, 180]})");
  // A copy, which would fall behind the game's stream if emitting drew from it.
  RandomStream before = Random::Stream();
  system.Emit(10);
  EXPECT_EQ(Random::Stream().Next(), before.Next());
}

TEST_F(ParticleSystemTest, ABackwardRangeIsAContentError) {
  EXPECT_THROW(Load(R"("effect": {"size": [2, 1]})"), ContentError);
}

TEST(ParticleStyleTest, OneLongStepEndsWhereManyShortOnesDo) {
  for (const float drag : {0.0f, 3.0f}) {
    ParticleStyle style;
    style.gravity = 10;
    style.drag = drag;
    Particle stepped{.velocity = {4, 6, 0}, .color = kWhite}, leapt = stepped;
    for (int i = 0; i < 100; ++i) style.Advance(stepped, 0.01f);
    style.Advance(leapt, 1);

    EXPECT_LT(Distance(stepped.position, leapt.position), 1e-3f);
    // Without drag, x = 4 and y = 6 - 10 / 2 = 1. With drag 3, x = 4 * (1 - e^-3) / 3 = 1.267.
    EXPECT_NEAR(leapt.position.x, drag == 0 ? 4 : 1.267, 1e-3);
    EXPECT_NEAR(leapt.position.y, drag == 0 ? 1 : -0.377, 1e-3);
  }
}

}  // namespace
}  // namespace engine
