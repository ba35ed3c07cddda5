#pragma once

#include "data/data_manager.h"

// Shorthands for code that prices items. The numbers are 0 until the record is loaded.
namespace ItemExtend {

inline int TotalCoin() { return DataManager::UserData() ? DataManager::UserData()->TotalCoin() : 0; }
inline int TotalDiamond() { return DataManager::UserData() ? DataManager::UserData()->TotalDiamond() : 0; }
inline int UserLevel() { return DataManager::UserData() ? DataManager::UserData()->level : 0; }

// The name, the flags and the payment, without the id or the count.
inline SaveData Clone(const SaveData& source) {
  SaveData clone;
  clone.name = source.name;
  clone.isUnlocked = source.isUnlocked;
  clone.isSelected = source.isSelected;
  clone.unlockPay = source.unlockPay;
  return clone;
}

}  // namespace ItemExtend
