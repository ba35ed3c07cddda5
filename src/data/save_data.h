#pragma once

#include <cstdint>
#include <string>

#include "engine/prelude.h"

// How a catalog item is obtained or used.
NAMED_ENUM(UnlockType, None, Cash, Gem, Ads, Star, Level, All = 9999);

// What the player has done with one catalog item, and the base of every such item.
struct SaveData {
  SaveData() = default;
  // Keeps only what belongs to a save state.
  SaveData(int index, std::string id, std::string name, const std::string& description, bool isSelected,
           bool isUnlocked, int unlockPrice, UnlockType unlockType);

  // `name` and `index` belong to the catalog; saved copies leave them empty.
  std::string name;
  int index = 0;
  // Joins a saved state to its catalog item.
  std::string id;
  bool isUnlocked = false;
  bool isSelected = false;
  // How many are held, for cards.
  int count = -1;
  // Coins paid towards unlocking.
  int unlockPay = 0;

  bool IsWorthSaving() const { return isUnlocked || unlockPay > 0; }
  SaveData SavedCopy() const;
  // A saved false never clears a flag.
  void Merge(const SaveData& saved);

  void Describe(engine::Fields& fields);
  // In the save file's order.
  template <class Members>
  void ListSaved(Members& members) {
    members("name", name);
    members("index", index);
    members("id", id);
    members("isUnlocked", isUnlocked);
    members("isSelected", isSelected);
    members("count", count);
    members("unlockPay", unlockPay);
  }

  bool operator==(const SaveData&) const = default;
};

// A stage's counters. They live in memory only.
struct StageSaveData : SaveData {
  int totalPlay = 0;
  std::int64_t totalTimePlay = 0;
  int totalRestart = 0;
  int totalReborn = 0;
  int totalFail = 0;
  int totalComplete = 0;
  UnlockType unlockBy = UnlockType::Star;

  void Merge(const StageSaveData& saved);
};
