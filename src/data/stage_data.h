#pragma once

#include <vector>

#include "data/save_data.h"

namespace engine {
class Picture;
}

NAMED_ENUM(StageMode, Normal, Raid, Bonus, Boss, Endless = 99);

// What winning a stage unlocks.
NAMED_ENUM(StageReward, None, CharacterSkin, Interact = 4, Weapon = 5);

// A stage's `id` names the scene to load, and its `index` is its place in its group.
struct StageData : StageSaveData {
  StageMode mode = StageMode::Normal;
  Asset<engine::Picture> thumb;
  // What `StageGroupAsset::UpdateId` takes the id from: the scene's name, or else the template's.
  Ref<SceneObject> prefab;
  std::string scene;
  StageReward reward = StageReward::None;

  void Describe(engine::Fields& fields);
};

struct StageGroup {
  std::string name;
  std::string id;
  int index = 0;
  // May be played again once the last group is won.
  bool isLoop = false;
  // Its stages come in random order.
  bool isRandom = false;
  Asset<engine::Picture> thumb;
  std::vector<Asset<StageData>> stages;

  void Describe(engine::Fields& fields);
};
