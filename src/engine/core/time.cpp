/*
 * Keeps game time and real time side by side and moves both once per frame in Advance. The clocks
 * lie in a Static, so a reset of the statics returns them to zero and the scale to one.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/static.h"

namespace engine {
namespace {

struct Clocks {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frameCount = 0;
};

Static<Clocks> clocks;

}  // namespace

double Time::Now() { return clocks.now; }
float Time::Delta() { return clocks.delta; }
double Time::RealNow() { return clocks.realNow; }
float Time::RealDelta() { return clocks.realDelta; }
std::int64_t Time::FrameCount() { return clocks.frameCount; }
float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }

void Time::Advance(double realSeconds) {
  // A stall of two seconds counts as a third of one, in real time too.
  const double step = std::clamp<double>(realSeconds, 0, kLongestFrame);
  clocks.realDelta = static_cast<float>(step);
  clocks.delta = static_cast<float>(step * clocks.scale);
  clocks.realNow += step;
  clocks.now += step * clocks.scale;
  ++clocks.frameCount;
}

}  // namespace engine
