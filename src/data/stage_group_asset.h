#pragma once

#include "data/stage_data.h"

// The campaign and the player's place in it, which the preferences keep. An empty catalog answers null throughout.
class StageGroupAsset {
 public:
  // Stands outside every group, and is current only once it has been set.
  Asset<StageData> endlessStage;
  std::vector<Asset<StageGroup>> list;
  // Stays empty: stages have no saved state.
  std::vector<StageSaveData> stageSaveList;

  Asset<StageGroup> CurrentStageGroup();
  void SetCurrentStageGroup(Asset<StageGroup> group);
  Asset<StageData> CurrentStage();
  // Null goes back to the stored stage.
  void SetCurrentStage(Asset<StageData> stage);

  // The stage that the player left for the endless one; null when the current group does not hold it.
  Asset<StageData> LastStage();
  // Moves on after a win, and returns the new current stage.
  Asset<StageData> NextStage();

  // Puts the place in the preferences, for the next save.
  void StorePlace();
  void ConvertToData(const std::vector<StageSaveData>&) {}

  void Describe(engine::Fields& fields);

  // Forgets the stored place.
  void ResetData();

  // Tools for whoever edits the catalog.
  void UpdateId();
  void UpdateIndex();
  void UpdateNameByIndex();

 private:
  Asset<StageData> StoredStage();
  Asset<StageData> StageAfter(const StageData& stage);
  Asset<StageGroup> GroupAfter(const StageGroup& group) const;

  Asset<StageGroup> _currentStageGroup;
  Asset<StageData> _currentStage;
};
