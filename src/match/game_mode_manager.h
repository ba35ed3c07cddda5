#pragma once

#include "data/stage_data.h"
#include "engine/prelude.h"

// Holds the mode of the stage whose scene it stands in.
class GameModeManager final : public engine::Component {
 public:
  static inline Static<Ref<GameModeManager>> instance;

  // `Normal` while no stage is loaded.
  static StageMode GameMode() { return instance ? instance->gameMode : StageMode::Normal; }

  StageMode gameMode = StageMode::Normal;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
};

// A curve of difficulty over a stage's progress.
class GameLevelManager final : public engine::Component {
 public:
  static inline Static<Ref<GameLevelManager>> instance;

  static float GetDiff(float min, float max, float process) {
    return engine::Lerp(min, max, instance->difficult.Evaluate(engine::Clamp01(process)));
  }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }

 private:
  engine::Curve difficult;
};
