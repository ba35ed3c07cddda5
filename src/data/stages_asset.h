#pragma once

#include "data/base_asset.h"
#include "data/stage_data.h"

// A flat list of stages with their counters, for a game without groups. The campaign uses `StageGroupAsset`.
class StagesAsset final : public BaseAsset<StageData> {
 public:
  // Rebuilds the list with one stage for each of `allSceneStages`.
  void AddAllStages();

  // Both make a stage current, if there is one to take, and return the current stage.
  Asset<StageData> Next();
  Asset<StageData> GetStageByIndex(int index);

  std::vector<StageSaveData> StageSaveList() const;
  using BaseAsset::ConvertToData;
  void ConvertToData(const std::vector<StageSaveData>& savedStates);

  void ResetData() override;
  void Describe(engine::Fields& fields);

 private:
  std::vector<std::string> allSceneStages;
};

// A stage as an online list would offer it.
struct StageCloud {
  int index = 1;
  std::string name;
  std::string id;
  std::string description;
  bool publish = true;
  int unlockPrice = 1;
  UnlockType unlockType = UnlockType::Star;
};

struct StageColorData {
  int numStack = 0;
  std::vector<int> bubbleTypes;
};
