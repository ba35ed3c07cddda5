/*
 * Builds a flat list of stages from scene names, moves through it and exchanges counters with
 * saved states. A scene's name doubles as the stage's id, and `ConvertToData` matches saved states
 * by that id. Changing a scene's name therefore cuts the stage off from its saved state.
 */
#include "data/stages_asset.h"

#include "engine/content/fields.h"

void StagesAsset::AddAllStages() {
  list.clear();
  for (int index = 0; index < std::ssize(allSceneStages); ++index) {
    if (allSceneStages[index].empty()) {
      engine::Log::Error("AddAllStages: {} names no scene", index);
      continue;
    }
    StageData& stage = *list.emplace_back(std::make_shared<StageData>());
    stage.name = fmt::format("Stage {}", index + 1);
    stage.id = stage.scene = allSceneStages[index];
    // The index is the place in `allSceneStages`, so an empty entry leaves a gap: if the second of
    // three is empty, the stages get 0 and 2.
    stage.index = index;
  }
}

Asset<StageData> StagesAsset::Next() {
  const Asset<StageData> played = Current();
  SetCurrent(First([&](const StageData& stage) { return stage.isUnlocked && stage.index > played->index; }));
  return Current();
}

Asset<StageData> StagesAsset::GetStageByIndex(int index) {
  if (const Asset<StageData> stage = First([&](const StageData& other) { return other.index == index; })) {
    // Asking for a stage also unlocks it; an index that no stage has changes nothing.
    stage->isUnlocked = true;
    SetCurrent(stage);
  }
  return Current();
}

std::vector<StageSaveData> StagesAsset::StageSaveList() const {
  std::vector<StageSaveData> states;
  for (const Asset<StageData>& stage : list) {
    // Only the `StageSaveData` part of the stage is copied; its mode, scene and picture stay
    // behind.
    if (stage->IsWorthSaving()) states.push_back(*stage);
  }
  return states;
}

void StagesAsset::ConvertToData(const std::vector<StageSaveData>& savedStates) {
  for (const StageSaveData& saved : savedStates) {
    // A saved state whose id is not in the list is skipped.
    if (const Asset<StageData> stage = GetById(saved.id)) stage->Merge(saved);
  }
  UpdateIndex();
}

void StagesAsset::ResetData() {
  BaseAsset::ResetData();
  for (const Asset<StageData>& stage : list) {
    stage->totalPlay = stage->totalRestart = stage->totalReborn = stage->totalFail = stage->totalComplete = 0;
    stage->totalTimePlay = 0;
  }
}

void StagesAsset::Describe(engine::Fields& fields) {
  BaseAsset::Describe(fields);
  fields("allSceneStages", allSceneStages);
}
