/*
 * Checks how the graphics level is chosen: guessed from the device's memory, or taken from the
 * stored "GraphicManager" number that the slider changes. Load builds a scene with the manager,
 * the slider and one object that depends on the level. The stored number is set before Load, and
 * Restart followed by Load shows what was kept.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/display.h"
#include "engine/ui/slider.h"
#include "match/quality_manager.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class GraphicsLevel : public GameTest {
 protected:
  void Load() {
    LoadObjects(R"([{"name": "Quality", "components": {"QualityManager": {"graphicSlider": "Slider"},
        "QualityListener": {"onlyActiveThan": "Normal", "objects": ["Glitter"]}}},
      {"name": "Slider", "components": {"Slider": {"maxValue": 3, "wholeNumbers": true}, "UISlider": {}}},
      {"name": "Glitter"}])");
    RunFrames();
  }
};

TEST_F(GraphicsLevel, IsGuessedFromTheMemory) {
  using enum Quality;
  // Both memory sizes have to reach a level's floor, so the weaker one decides: 8192 with 767 is
  // Normal on Android, one short of the 768 that gives High.
  const std::tuple<Platform, int, int, Quality> cases[] = {
      {Platform::Android, 3072, 1024, High},  {Platform::Android, 2048, 768, High},
      {Platform::Android, 8192, 767, Normal}, {Platform::Android, 1023, 4096, Low},
      {Platform::Desktop, 1024, 256, High},   {Platform::Desktop, 1023, 256, Normal},
      {Platform::IPhone, 512, 127, Low}};
  for (const auto& [platform, system, graphics, level] : cases) {
    Device::Info().platform = platform;
    Device::Info().systemMemoryMb = system;
    Device::Info().graphicsMemoryMb = graphics;
    QualityManager::AutoCheckQuality();
    EXPECT_EQ(QualityManager::Quality(), level) << system << " " << graphics;
  }
  // A guess is not stored as if the player had chosen it.
  EXPECT_FALSE(Preferences::HasKey("GraphicManager"));
}

TEST_F(GraphicsLevel, ThePlayersChoiceAppliesAndIsKept) {
  Preferences::SetInt("GraphicManager", 7);
  Load();
  EXPECT_EQ(QualityManager::Quality(), Quality::Ultra);
  EXPECT_TRUE(Named("Glitter").IsActive());
  Named<Slider>("Slider").SetValue(1);
  // The bound is strict: 1 is Normal itself, so the object goes off.
  EXPECT_FALSE(Named("Glitter").IsActive());

  Restart();
  Load();
  EXPECT_EQ(QualityManager::Quality(), Quality::Normal);
  EXPECT_EQ(Display::ResolutionScale(), 0.9f);
}

}  // namespace
