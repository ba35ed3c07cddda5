#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_data.h"
#include "data/user_data.h"

// Everything that the save file holds.
struct GameData {
  // A file may come without one.
  std::optional<UserData> user{std::in_place};
  // Neither written nor read: the preferences keep the player's place.
  std::vector<StageSaveData> stages;
  std::vector<SaveData> skins;
  std::vector<SaveData> weapons;
  std::vector<SaveData> interacts;

  // Safe on any bytes: throws `nrbf::FormatError` unless they are a saved `GameData`.
  static GameData FromBytes(std::string_view bytes);
  std::string ToBytes() const;
};
