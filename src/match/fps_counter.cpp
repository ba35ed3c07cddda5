/*
 * Derives frame rates from real frame times and writes them to text labels. FPSCounter stores one
 * rate per frame in a ring for the average, highest and lowest, and counts frames over half a
 * second for the current rate. FPSDisplay reads those results every late update, so its object
 * must also carry an FPSCounter.
 */
#include "match/fps_counter.h"

#include <numeric>

#include "engine/content/fields.h"
#include "engine/ui/text_mesh.h"

using namespace engine;

namespace {

constexpr int kPeriodsPerSecond = 2;
constexpr int kHighestShown = 99;

}  // namespace

void FPSCounter::Describe(Fields& fields) { fields("frameRange", frameRange); }

void FPSCounter::OnCreate() {
  // At least one slot, because OnLateUpdate divides by the ring's size and takes a remainder with
  // it.
  ring.assign(static_cast<std::size_t>(std::max(frameRange, 1)), 0);
  periodStart = Time::RealNow();
}

void FPSCounter::OnLateUpdate() {
  ring[nextSlot] = Time::RealDelta() > 0 ? Saturate(1 / Time::RealDelta()) : 0;
  nextSlot = (nextSlot + 1) % ring.size();
  AverageFPS = Saturate(std::accumulate(ring.begin(), ring.end(), 0.0) / static_cast<double>(ring.size()));
  HighestFPS = std::ranges::max(ring);
  LowestFPS = std::ranges::min(ring);

  ++framesInPeriod;
  if (Time::RealNow() - periodStart < 1.0 / kPeriodsPerSecond) return;
  // 30 frames in the half second read as 60. The exchange also restarts the count for the next
  // period.
  CurentFPS = std::exchange(framesInPeriod, 0) * kPeriodsPerSecond;
  periodStart = Time::RealNow();
}

void FPSColor::Describe(Fields& fields) {
  fields("color", color);
  fields("minimumFPS", minimumFPS);
}

void FPSDisplay::Describe(Fields& fields) {
  fields("highestFPSLabel", highestFPSLabel);
  fields("averageFPSLabel", averageFPSLabel);
  fields("lowestFPSLabel", lowestFPSLabel);
  fields("currentFPSLabel", currentFPSLabel);
  fields("coloring", coloring);
  fields("updateColor", updateColor);
}

void FPSDisplay::OnStart() {
  const Ref<TextMesh> labels[] = {highestFPSLabel, averageFPSLabel, lowestFPSLabel, currentFPSLabel};
  if (coloring.size() < std::size(labels)) return;
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    if (labels[i]) labels[i]->color = coloring[i].color;
  }
}

void FPSDisplay::OnLateUpdate() {
  const FPSCounter& counter = *GetComponent<FPSCounter>();
  Show(highestFPSLabel, counter.HighestFPS);
  Show(averageFPSLabel, counter.AverageFPS);
  Show(lowestFPSLabel, counter.LowestFPS);
  Show(currentFPSLabel, counter.CurentFPS);
}

void FPSDisplay::Show(Ref<TextMesh> label, int fps) const {
  if (!label) return;
  label->SetText(fmt::format("{:02}", std::clamp(fps, 0, kHighestShown)));
  if (!updateColor) return;
  // The first match wins: with minimums 50, 30 and 0, a rate of 40 takes the second colour. The
  // unclamped rate is compared, so 120 shows as 99 but is coloured as 120.
  const auto band = std::ranges::find_if(coloring, [fps](const FPSColor& entry) { return entry.minimumFPS <= fps; });
  if (band != coloring.end()) label->color = band->color;
}
