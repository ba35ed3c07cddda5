#include "engine/ui/inspection.h"
#include "journeys/run_journey.h"
#include "support/shell.h"

using namespace engine;

namespace {

// Each step is repeated until the game's log answers it, so the machine may be as slow as it likes.
constexpr const char* kScript = R"sh(
  torvane --data-dir . --size 270x480 --seed 1 --offline &
  game=$!
  trap 'kill $game' EXIT
  window=$(timeout 300 xdotool search --sync --onlyvisible --name '^Torvane$') || exit 1

  point() { xdotool mousemove --window "$window" "$1" "$2"; }
  click() { point "$1" "$2"; xdotool click 1; }
  # Up the screen, weaving so that no cover holds the squad for good.
  march() { point $((95 + attempt / 8 % 3 * 40)) 340; }
  await() {
    answer=$1
    shift
    for attempt in $(seq 1200); do
      grep -Eq "goto ($answer)" errors && return
      "$@"
      sleep 0.25
    done
    echo "$answer never came"
    exit 1
  }

  await IdleGame true
  await ReadyGame click $play
  await PlayGame true
  await PauseGame click $pause
  await ResumeGame click 135 440
  point 135 420
  xdotool mousedown 1
  await 'GameOver|CompleteGame' march
  xdotool mouseup 1

  trap - EXIT
  kill -TERM $game
  wait $game)sh";

class Window : public RunJourney {
 protected:
  // Where the control is, from the top left.
  std::string PixelOf(const std::string& name) {
    AwaitControl(name);
    Wait(1);
    const Vec2 point = PointOfControl(name).value();
    return fmt::format("'{:.0f} {:.0f}'", point.x, static_cast<float>(options.height) - point.y);
  }
};

// Nobody attacks in this stage until the squad walks in, so the run ends only if the drag has steered it.
TEST_F(Window, TheRealGameIsPlayedWithARealMouse) {
  options.width = 270;
  options.height = 480;
  options.offline = true;
  LaunchAt("stage_2_1");
  const std::string play = PixelOf("PlayButton");
  Tap("PlayButton");
  const std::string pause = PixelOf("PauseButton");
  Wait(10);
  ASSERT_EQ(seen["enemies"], 0);
  Quit();

  const ShellOutcome outcome =
      RunShell(options.dataDir, fmt::format("play={} pause={}{}", play, pause, kScript), kOnOwnDisplay);
  ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.errors;
  EXPECT_THAT(outcome.out + outcome.errors, testing::Not(testing::HasSubstr("[Escaped]")));

  Launch();
  Until("Idle");
  EXPECT_EQ(DataManager::UserData()->LoseStreak() + DataManager::UserData()->WinStreak(), 1);
}

}  // namespace
