#include "bench/measurements.h"

#include "battle/squad/formation.h"
#include "bench/fight.h"
#include "bench/meters.h"
#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
// A census walks every object, so it is not taken in every frame.
constexpr int kFramesPerCensus = 7;
// Not measured: the squad spreads out and the rate of deaths settles, and then the shaders are compiled.
constexpr int kSettlingSeconds = 12;
constexpr int kFirstDrawingSeconds = 1;
constexpr int kFramesPerScreen = 180;

// What one frame cost.
struct FrameCost {
  double simMs, frameMs, frameCpuMs;
  int drawCalls, triangles;
};

FrameCost RunFrame(Fight& fight, bool draws) {
  const double wall = WallMs(), allThreads = ProcessCpuMs(), thisThread = ThreadCpuMs();
  fight.RunFrame();
  const double simMs = ThreadCpuMs() - thisThread;
  if (draws) Display::DrawHidden();
  const FrameCost cost{simMs, WallMs() - wall, ProcessCpuMs() - allThreads, Display::Statistics().drawCalls,
                       Display::Statistics().triangles};
  Audio::TakeRecording();
  return cost;
}

struct FightRecord {
  Series allies, enemies, bullets, ragdolls, coins;
  // Of the drawn frames, or of them all when the drawing is left out.
  Series simMs, frameMs, frameCpuMs, drawCalls, triangles;
  // Of the frames that are not drawn.
  Series undrawnSimMs;

  void AddFrame(const FrameCost& cost, bool draws, bool skipsDrawing) {
    if (!draws) undrawnSimMs.Add(cost.simMs);
    if (!draws && !skipsDrawing) return;
    simMs.Add(cost.simMs);
    frameMs.Add(cost.frameMs);
    frameCpuMs.Add(cost.frameCpuMs);
    drawCalls.Add(cost.drawCalls);
    triangles.Add(cost.triangles);
  }

  void AddCensus(const Fight::Census& census) {
    allies.Add(census.allies);
    enemies.Add(census.enemies);
    bullets.Add(census.bullets);
    ragdolls.Add(census.ragdolls);
    coins.Add(census.coins);
  }
};

// Unless the drawing is left out, drawn and undrawn seconds take turns, beginning with a drawn one, so that both
// meet the same fight on the same machine.
FightRecord Record(Fight& fight, int seconds, bool skipsDrawing) {
  FightRecord record;
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    const bool draws = !skipsDrawing && frame / kFramesPerSecond % 2 == 0;
    record.AddFrame(RunFrame(fight, draws), draws, skipsDrawing);
    if (frame % kFramesPerCensus == 0) record.AddCensus(Fight::TakeCensus());
  }
  return record;
}

std::vector<Asset<StageData>> AllStages() {
  std::vector<Asset<StageData>> stages;
  for (const Asset<StageGroup>& group : DataManager::StageGroupAsset->list)
    stages.insert(stages.end(), group->stages.begin(), group->stages.end());
  stages.push_back(DataManager::StageGroupAsset->endlessStage);
  return stages;
}

// The frames of one screen.
struct ScreenRecord {
  Series frameMs, frameCpuMs, mainThreadMs;
  std::int64_t mostTexels = 0;

  void RunFrame(Application& application) {
    const double wall = WallMs(), allThreads = ProcessCpuMs(), thisThread = ThreadCpuMs();
    application.Frame();
    frameMs.Add(WallMs() - wall);
    frameCpuMs.Add(ProcessCpuMs() - allThreads);
    mainThreadMs.Add(ThreadCpuMs() - thisThread);
    mostTexels = std::max(mostTexels, Display::Statistics().uploadedTexels);
  }

  Reply Summary() const {
    return {{"frame_ms", frameMs.Mean()},
            {"frame_p99_ms", frameMs.Quantile(0.99)},
            {"frame_cpu_ms", frameCpuMs.Mean()},
            {"longest_hitch_ms", mainThreadMs.Highest()},
            {"most_texels", mostTexels}};
  }
};

Reply TimeScreen(Driver& driver) {
  ScreenRecord record;
  for (int frame = 0; frame < kFramesPerScreen; ++frame) record.RunFrame(driver.application);
  return record.Summary();
}

Reply TimeSplash(Driver& driver) {
  // The first frame loads the first scene, and the window shows only once it has ended.
  driver.application.Frame();
  ScreenRecord record;
  driver.Start([&] { record.RunFrame(driver.application); });
  return record.Summary();
}

}  // namespace

Reply MeasureFight(Driver& driver, const FightPlan& plan) {
  if (plan.allies < 1 || plan.allies > Formation::sumOfChildren)
    throw std::runtime_error(fmt::format("a squad has from 1 to {} soldiers", Formation::sumOfChildren));
  // Half of a drawn fight is not drawn.
  if (plan.seconds < (plan.skipsDrawing ? 1 : 2)) throw std::runtime_error("a fight lasts a second, or two if drawn");
  // With no sound card to do it, the frames mix the sound themselves.
  Audio::StartRecording();
  Fight fight(driver, plan.allies);
  Record(fight, kSettlingSeconds, true);
  Record(fight, kFirstDrawingSeconds, plan.skipsDrawing);
  const int earlierKills = fight.Kills();
  const FightRecord record = Record(fight, plan.seconds, plan.skipsDrawing);
  driver.Do("wait 0");
  return {{"allies", std::lround(record.allies.Mean())},
          {"enemies", record.enemies.Mean()},
          {"bullets", record.bullets.Mean()},
          {"kills", fight.Kills() - earlierKills},
          {"seconds", plan.seconds},
          {"ragdolls", record.ragdolls.Mean()},
          {"coins", record.coins.Mean()},
          {"sim_ms", record.simMs.Mean()},
          {"sim_p99_ms", record.simMs.Quantile(0.99)},
          {"undrawn_sim_ms", record.undrawnSimMs.Mean()},
          {"undrawn_sim_p99_ms", record.undrawnSimMs.Quantile(0.99)},
          {"frame_ms", record.frameMs.Mean()},
          {"frame_p99_ms", record.frameMs.Quantile(0.99)},
          {"frame_cpu_ms", record.frameCpuMs.Mean()},
          {"draw_calls", std::lround(record.drawCalls.Highest())},
          {"triangles", std::lround(record.triangles.Mean())},
          {"rss_mb", PeakResidentMb()}};
}

Reply MeasureStageLoads(Driver& driver, int loads, bool skipsDrawing) {
  const std::vector<Asset<StageData>> stages = AllStages();
  Reply reply{{"loads", loads}, {"objects", Reply::array()}, {"rss_mb", Reply::array()}};
  driver.Do("bot battle");
  for (int load = 0; load < loads; ++load) {
    const auto place = static_cast<std::size_t>(load) % stages.size();
    driver.Enter(stages[place]);
    // Every lap is read at the same point: as its first stage begins.
    if (place == 0) {
      reply["objects"].push_back(World::Get().ObjectCount());
      reply["rss_mb"].push_back(ResidentMb());
    }
    driver.Do("wait 6");
    if (!skipsDrawing) Display::DrawHidden();
    driver.Win();
  }
  return reply;
}

Reply MeasureScreens(Driver& driver) {
  Reply reply;
  reply["splash"] = TimeSplash(driver);
  reply["battle"] = TimeScreen(driver);
  driver.Win();
  reply["result"] = TimeScreen(driver);
  driver.Load(AllStages().front());
  reply["main"] = TimeScreen(driver);
  driver.Enter(DataManager::StageGroupAsset->endlessStage);
  driver.Do("until WaveInit 30");
  reply["card_pick"] = TimeScreen(driver);
  return reply;
}
