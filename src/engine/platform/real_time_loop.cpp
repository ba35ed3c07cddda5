#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPausedFrameRate = 10;

}  // namespace

void Application::Run() {
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
  for (PumpWindowEvents(*this); !isQuitting && !HasQuitSignalCome(); PumpWindowEvents(*this)) {
    const Clock::time_point now = Clock::now();
    Frame(std::chrono::duration<double>(now - lastFrame).count());
    lastFrame = now;

    // Counting from when the frame was due evens out late wake-ups, but a slow frame is not made up for.
    const int frameRate = isPaused ? kPausedFrameRate : Device::TargetFrameRate();
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / frameRate, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
