/*
 * Rewrites the catalog's ids, indexes and names in place. `UpdateIndex` numbers everything by
 * position and then renames it from those numbers. Group ids are built from group names, so
 * `UpdateId` has to run after a renaming for the two to agree.
 */
#include "data/stage_group_asset.h"
#include "engine/core/text.h"

using namespace engine;

namespace {

void TakeIdFromSource(StageData& stage) {
  if (!stage.scene.empty()) {
    stage.id = stage.scene;
  } else if (stage.prefab) {
    stage.id = stage.prefab->name;
  } else {
    Log::Error("{} prefab or scene NULL!", stage.name);
  }
}

}  // namespace

void StageGroupAsset::UpdateId() {
  for (const Asset<StageGroup>& group : list) {
    // A group named "STAGE 2" gets the id "STAGE_2".
    group->id = ReplaceAll(ReplaceAll(group->name, " ", "_"), "-", "_");
    for (const Asset<StageData>& stage : group->stages) TakeIdFromSource(*stage);
  }
  if (!endlessStage) return;
  endlessStage->name = "ENDLESS";
  TakeIdFromSource(*endlessStage);
}

void StageGroupAsset::UpdateIndex() {
  int groupIndex = 0;
  for (const Asset<StageGroup>& group : list) {
    group->index = groupIndex++;
    int stageIndex = 0;
    for (const Asset<StageData>& stage : group->stages) stage->index = stageIndex++;
  }
  UpdateNameByIndex();
}

void StageGroupAsset::UpdateNameByIndex() {
  for (const Asset<StageGroup>& group : list) {
    // Indexes count from 0 and names from 1: the stage with index 2 in group 0 becomes "STAGE
    // 1-3".
    group->name = fmt::format("STAGE {}", group->index + 1);
    for (const Asset<StageData>& stage : group->stages)
      stage->name = fmt::format("{}-{}", group->name, stage->index + 1);
  }
}
