/*
 * Plays one whole scene through text commands and checks the replies, the sound, the pictures and
 * the engine's state. Open starts the app afresh and hands it to a Playtest; lines then go through
 * Do when they should succeed and through ErrorOf when they should fail. Commands such as wait run
 * the frames, so a test has to wait before it looks at a result. The walking figures are driven by
 * Walker, whose goal can be set from the scene's data.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/fields.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/platform/device.h"
#include "engine/render/bitmap.h"
#include "engine/render/particle_system.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

// Runs to somewhere near its goal.
class Walker final : public Component {
 public:
  void Describe(Fields& fields) override { fields("goal", goal); }

  void OnStart() override {
    // The scatter moves the target by at most 0.3, well within the distance of 1 from the goal
    // that the walking test accepts.
    const Vec2 scatter = Random::InsideUnitCircle() * 0.3f;
    GetComponent<NavMeshAgent>()->SetDestination(goal + Vec3(scatter.x, 0, scatter.y));
  }

  void OnUpdate() override {
    const Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>();
    // The animator gets the share of full speed, 0 at a standstill and 1 at agent->speed, so that
    // speed must not be zero.
    GetComponent<Animator>()->SetFloat("Speed", glm::length(agent->Velocity()) / agent->speed);
  }

  Vec3 goal = kZero;
};

namespace {

// Every part of the engine in one scene. Its picture is left in the working folder, as showcase.png.
class Showcase : public EngineTest {
 protected:
  void SetUp() override {
    options.contentDir = SourceFolder() / "tests/playtest/showcase";
    types.Add<Walker>();
    Open();
  }

  void Open(std::unique_ptr<PlayedGame> game = std::make_unique<PlayedGame>()) {
    // The playtest works on the app, so the old one goes before Restart and the new one is made on
    // the app as it stands afterwards. Options such as the seed have to be set before this call.
    playtest.reset();
    Restart();
    app->LoadFirstScene();
    playtest.emplace(*app, std::move(game));
  }

  Reply Do(const std::string& line) {
    // A refused line fails the test without ending it, and its reply is still returned.
    const Reply reply = playtest->Execute(line);
    EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
    return reply;
  }

  std::string ErrorOf(const std::string& line) { return playtest->Execute(line).value("error", "none"); }

  std::string Shot(const std::string& file) {
    Do("shot " + file);
    return ReadFile(file);
  }

  Vec3 PositionOf(const std::string& name) { return Named(name).GetTransform().Position(); }

  std::optional<Playtest> playtest;
};

TEST_F(Showcase, FiguresWalkRoundTheWellARagdollFallsAndParticlesFly) {
  EXPECT_GT(PositionOf("Head").y, 3);
  float nearestToWell = 100;
  // Looks fifty times in 5 seconds, since a check at the end alone would miss a figure that had
  // cut through the well.
  for (int step = 0; step < 50; ++step) {
    Do("wait 0.1");
    nearestToWell = std::min(nearestToWell, glm::distance(PositionOf("Walker1"), PositionOf("Well")));
  }
  EXPECT_GT(nearestToWell, 1.5);
  for (const char* name : {"Walker1", "Walker2", "Walker3"}) {
    EXPECT_LT(glm::distance(PositionOf(name), Named<Walker>(name).goal), 1) << name;
  }
  EXPECT_NEAR(PositionOf("Head").y, 0.4, 0.4);
  // The head is still about 0.46 from the chest, so the fall has not pulled the two apart.
  EXPECT_NEAR(glm::distance(PositionOf("Head"), PositionOf("Chest")), 0.46, 0.1);
  EXPECT_GT(Named<ParticleSystem>("Fountain").Particles().size(), 20u);
}

TEST_F(Showcase, ATappedButtonSoundsAndSlidesInAPanelInThreeScripts) {
  Audio::StartRecording();
  const Reply before = Do("wait 0.7");
  EXPECT_EQ(before["controls"], Reply::array({"Greet"}));
  EXPECT_EQ(before["texts"], Reply::array({"GREET"}));
  // Silence up to here shows that the sound heard later comes from the tap.
  EXPECT_LT(std::ranges::max(Audio::TakeRecording()), 1e-4);

  Do("tap Greet");
  EXPECT_EQ(Do("wait 0.6")["texts"].back(), "Hello, squad!\nПривет, отряд!\n你好 こんにちは 안녕");
  EXPECT_GT(std::ranges::max(Audio::TakeRecording()), 0.1);

  const Bitmap picture = Bitmap::Decode(Shot("showcase.png"));
  const Pixel button = picture.At(175, 870);
  EXPECT_GT(button.g, button.r + 40);
  // Each of the panel's three lines has white letters.
  for (const int row : {85, 132, 178}) {
    int white = 0;
    for (int x = 0; x < picture.width; ++x) white += picture.At(x, row).r > 240 && picture.At(x, row).b > 240;
    EXPECT_GT(white, 30) << "row " << row;
  }
}

TEST_F(Showcase, TheSameSeedGivesTheSameRunWhetherOrNotItIsDrawn) {
  const auto run = [this](std::uint64_t seed, bool drawsMidway) {
    const std::string file = options.dataDir / "shot.png";
    options.seed = seed;
    Open();
    Do("wait 1");
    if (drawsMidway) Shot(file);
    Do("tap 270 85");
    // The last reply and the picture's bytes are joined, so a difference in either one tells two
    // runs apart.
    return Do("wait 2").dump() + Shot(file);
  };
  const std::string first = run(7, false);
  // Comparing inside EXPECT_TRUE keeps the picture's bytes out of the failure message.
  EXPECT_TRUE(run(7, true) == first);
  // Another seed has to give another run, or the equality above would prove little.
  EXPECT_FALSE(run(8, false) == first);
}

TEST_F(Showcase, CommandsReachTheDeviceAsAPlayerWould) {
  Do("hold 30 -40");
  // The offset is added to the point (270, 480): 270 + 30 and 480 - 40.
  EXPECT_EQ(Input::PointerPosition(), Vec2(300, 440));
  Do("release");
  EXPECT_EQ(Input::PointerEvents().at(0).phase, PointerEvent::Phase::Up);
  Do("key back");
  EXPECT_TRUE(Input::KeyWentDown(Key::Back));
  Do("online off");
  EXPECT_FALSE(Device::IsOnline());

  const DateTime left = DateTime::Now();
  const Reply gameTime = Do("background")["time"];
  Do("clock 3600");
  // Game time stands still in the background, while the clock takes both the jump of 3600 and the
  // 10 seconds waited, 3610 in all.
  EXPECT_EQ(Do("wait 10")["time"], gameTime);
  EXPECT_NEAR(DateTime::Now() - left, 3610, 0.01);
  EXPECT_THAT(ErrorOf("tap Greet"), HasSubstr("background"));
  Do("foreground");
  EXPECT_GT(Do("wait 1")["time"], gameTime);
}

TEST_F(Showcase, ABadCommandSaysWhyAndRunsNoFrame) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown command"},      {"dance", "unknown command"},  {"wait", "usage"},
      {"wait -1", "usage"},         {"wait 1e300", "usage"},       {"hold 1", "usage"},
      {"key x", "usage"},           {"tap Nothing", "no control"}, {"tap 9000 5", "off the screen"},
      {"until Play 1", "no state"}, {"bot battle", "no bot"},      {"shot /nowhere/a.png", "cannot write"},
      {"drag Greet 5", "usage"},    {"drag Greet 0 x", "usage"},   {"drag Greet 0 -900", "off the screen"}};
  for (const auto& [line, error] : cases) EXPECT_THAT(ErrorOf(line), HasSubstr(error)) << line;
  // This also holds Open to running no frame of its own.
  EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(Showcase, UntilStopsWhenABotBringsTheStateAboutAndFailsWhenNothingDoes) {
  struct Impatient : Bot {
    void BeforeFrame() override { Input::PressKey(Key::Back); }
  };
  struct Game : PlayedGame {
    // The state lasts only for a frame in which the key went down, so it comes about just when the
    // bot presses the key.
    bool IsInState(const std::string&) const override { return Input::KeyWentDown(Key::Back); }
    std::unique_ptr<Bot> MakeBot(const std::string&) const override { return std::make_unique<Impatient>(); }
  };
  Open(std::make_unique<Game>());
  EXPECT_THAT(ErrorOf("until Leaving 1"), HasSubstr("did not come"));
  Do("bot impatient");
  Do("until Leaving 1");
  // The second that runs out takes 60 frames, and with the bot the state comes in the very next
  // one: 60 + 1.
  EXPECT_EQ(Time::FrameCount(), 61);
}

}  // namespace
