#pragma once

#include <vector>

#include "data/stage_data.h"

namespace engine {
class Button;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

// One marker of the stage strip, coloured by whether its stage is won, current or still ahead.
class StageProcessItem final : public engine::Component {
 public:
  Asset<StageData> stageData;

  // Without a stage the marker is hidden.
  void FillData(Asset<StageData> stage);

  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::Image> thumb;
  Ref<engine::Image> process;
  Color nextColor{1, 1, 1, 1};
  Color currentColor{1, 0.92f, 0.016f, 1};
  Color passColor{0, 1, 0, 1};
  // Plays on the current stage's marker.
  Ref<engine::TweenAnimation> anim;
};

// The current stage's name, over a strip of its group's stages.
class StageProcessManager final : public engine::Component {
 public:
  void FillData();

  // For the debug buttons.
  void NextStage();
  void ResetStage();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<SceneObject> contentGo;
  Ref<engine::Text> stageName;
  std::vector<Ref<StageProcessItem>> stageProcesses;
  Ref<engine::Button> resetStage;
  Ref<engine::Button> nextStage;
};
