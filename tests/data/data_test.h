#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "support/game_test.h"

// The game's own data manager and catalogs, on a data folder that a test may fill first.
class DataTest : public GameTest {
 protected:
  void SetUp() override {}

  // Starts the application, or quits and starts it again.
  void Launch() {
    Restart();
    LoadObjects(R"([{"template": "managers/data"}, {"template": "managers/game_state"}])");
    RunFrames();
  }
  void LaunchOn(std::string_view save) {
    Quit();
    engine::ReplaceFile(SavePath(), save);
    Launch();
  }

  std::filesystem::path SavePath() const { return options.dataDir / "GameData.gd"; }
  static std::string Sample(const std::string& name) {
    return engine::ReadFile(SourceFolder() / "tests/saves" / (name + ".gd"));
  }
};
