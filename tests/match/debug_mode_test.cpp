/*
 * Covers the debug panel and the frame rate display on small scenes built from JSON. The panel
 * tests call Load themselves, because one logs before the panel exists and another has to build it
 * again after each Restart. Whether the mode is on must outlive such a restart, in both
 * directions.
 */
#include "match/debug_mode.h"

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "match/fps_counter.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class DebugPanel : public GameTest {
 protected:
  void Load() {
    LoadObjects(R"([{"name": "Debug", "components": {"DebugModeListener": {"objects": ["Extra"]}, "DebugMode": {
        "debugModeToggle": "Switch", "buttonDebugModeButton": "Hidden", "debugGroup": ["Log"], "textLog": "Log"}}},
      {"name": "Switch", "components": {"Toggle": {}}}, {"name": "Hidden", "components": {"Button": {}}},
      {"name": "Log", "components": {"Text": {}}}, {"name": "Extra"}])");
  }
};

TEST_F(DebugPanel, KeepsTheNewestLinesUnderItsCap) {
  DebugMode::Log("too early");
  Load();
  DebugMode::Log(12);
  DebugMode::LogError("b {}");
  EXPECT_EQ(Named<Text>("Log").GetText(),
            "--------------------\n12:00:00 PM - [ERROR] - b {}\n--------------------\n12:00:00 PM - 12\n");
  EXPECT_EQ(Logged("too early"), 1);

  for (int i = 0; i < 50; ++i) DebugMode::LogError(i);
  // A separator counts as an entry: the newest message is at index 1, behind its own at 0, so
  // twenty entries hold ten messages, here 49 down to 40.
  EXPECT_EQ(DebugMode::Events().size(), 20u);
  EXPECT_EQ(DebugMode::Events()[1], "12:00:00 PM - [ERROR] - 49\n");
  DebugMode::instance->ShowLogPanel(false);
  EXPECT_EQ(Named<Text>("Log").GetText(), "");
}

TEST_F(DebugPanel, TheSixthTapTurnsItOnUntilItIsSwitchedOff) {
  const auto expectMode = [&](bool isOn) {
    EXPECT_EQ(DebugMode::IsDebugMode(), isOn);
    for (const char* name : {"Switch", "Log", "Extra"}) EXPECT_EQ(Named(name).IsActive(), isOn) << name;
  };
  Load();
  for (int tap = 1; tap <= 6; ++tap) {
    // Checked before each tap, so the mode is still off after five.
    expectMode(false);
    Named<Button>("Hidden").onClick();
  }
  expectMode(true);

  Restart();
  Load();
  expectMode(true);
  Named<Toggle>("Switch").SetIsOn(false);
  Restart();
  Load();
  expectMode(false);
}

TEST_F(DebugPanel, FrameRatesAreCountedAndColoured) {
  LoadObjects(R"([{"name": "Rates", "components": {"FPSCounter": {"frameRange": 4}, "TextMesh": {}, "FPSDisplay": {
    "lowestFPSLabel": ".", "updateColor": true, "coloring": [{"minimumFPS": 30}, {"color": "#000000"}]}}}])");
  // The rates are 64, 128, 8, 32 and 32. The fifth pushes 64 out of the range of four, leaving 200
  // / 4 = 50. The lowest, 8, is under 30 and so takes the second colour. Powers of two keep the
  // divisions exact.
  for (const double seconds : {1 / 64.0, 1 / 128.0, 1 / 8.0, 1 / 32.0, 1 / 32.0}) app->Frame(seconds);
  EXPECT_EQ(Named<FPSCounter>("Rates").AverageFPS, 50);
  EXPECT_EQ(Named<FPSCounter>("Rates").HighestFPS, 128);
  EXPECT_EQ(Named<TextMesh>("Rates").GetText(), "08");
  EXPECT_EQ(Named<TextMesh>("Rates").color, kBlack);
}

}  // namespace
