/*
 * Shows the current group's stages as a row of markers. The manager reads group and stage from
 * `DataManager` and gives each marker a stage or null, and the marker picks its look by comparing
 * its index with the current one. Enabling only decides whether the content is visible; the row
 * changes when `FillData` runs, as it does after both debug buttons.
 */
#include "ui/screens/stage_process_manager.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/render/picture.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "match/game_mode_manager.h"
#include "quillkit/game_state_manager.h"
#include "ui/optional_views.h"

using namespace engine;

namespace {

const Vec2 kSizeWithThumb{16, 24};
const Vec2 kSizeWithoutThumb{16, 32};

}  // namespace

void StageProcessItem::FillData(Asset<StageData> stage) {
  stageData = stage;
  Object().SetActive(stage != nullptr);
  if (!stage) return;

  SetShown(thumb, stage->thumb != nullptr);
  // Assigned even when null, so that a reused marker drops its former picture.
  thumb->picture = stage->thumb;
  GetComponent<RectTransform>()->size = stage->thumb ? kSizeWithThumb : kSizeWithoutThumb;

  // Needs a current stage. The manager checks for one before it fills any marker.
  const int current = DataManager::CurrentStage()->index;
  // With current index 2, markers 0 and 1 take the passed colour, 2 the current one and 3 the next
  // one.
  process->color = stage->index == current ? currentColor : stage->index < current ? passColor : nextColor;
  // The others jump to the end, so that a marker that was current before is not left partway
  // through.
  if (anim) stage->index == current ? anim->Play() : anim->JumpToEnd();
}

void StageProcessItem::Describe(Fields& fields) {
  fields("thumb", thumb).Required();
  fields("process", process).Required();
  fields("nextColor", nextColor);
  fields("currentColor", currentColor);
  fields("passColor", passColor);
  fields("anim", anim);
}

void StageProcessManager::OnCreate() {
  BindClick(nextStage, this, &StageProcessManager::NextStage);
  BindClick(resetStage, this, &StageProcessManager::ResetStage);
}

void StageProcessManager::OnEnable() {
  const bool isEndlessOver =
      GameStateManager::IsIn(GameState::GameOver) && GameModeManager::GameMode() == StageMode::Endless;
  SetShown(contentGo, !isEndlessOver);
}

void StageProcessManager::FillData() {
  const Asset<StageGroup> group = DataManager::CurrentStageGroup();
  const Asset<StageData> stage = DataManager::CurrentStage();
  // Without a group or a stage the strip keeps what it last showed.
  if (!group || !stage) return;
  SetLabel(stageName, stage->name);
  for (std::size_t i = 0; i < stageProcesses.size(); ++i) {
    // Five markers for three stages leave the last two with null, which hides them. Stages beyond
    // the last marker are not shown.
    Guarded(Name(), [&] { stageProcesses[i]->FillData(i < group->stages.size() ? group->stages[i] : nullptr); });
  }
}

void StageProcessManager::NextStage() {
  if (DataManager::StageGroupAsset) DataManager::StageGroupAsset->NextStage();
  FillData();
}

void StageProcessManager::ResetStage() {
  DataManager::Reset();
  FillData();
}

void StageProcessManager::Describe(Fields& fields) {
  fields("contentGo", contentGo);
  fields("stageName", stageName);
  fields("stageProcesses", stageProcesses);
  fields("resetStage", resetStage);
  fields("nextStage", nextStage);
  fields.Action("FillData", &StageProcessManager::FillData);
}
