/*
 * Trims a catalog item down to the copy that a save holds, and folds such a copy back into the
 * item.
 */
#include "data/save_data.h"

#include "engine/content/fields.h"

SaveData::SaveData(int, std::string id, std::string name, const std::string&, bool isSelected, bool isUnlocked, int,
                   UnlockType)
    : name(std::move(name)), id(std::move(id)), isUnlocked(isUnlocked), isSelected(isSelected) {}

SaveData SaveData::SavedCopy() const {
  SaveData copy = *this;
  copy.name.clear();
  copy.index = 0;
  return copy;
}

void SaveData::Merge(const SaveData& saved) {
  // The numbers take the saved value even when it is smaller, while the flags are OR-ed, so an
  // item that the catalog unlocks stays unlocked.
  count = saved.count;
  unlockPay = saved.unlockPay;
  isUnlocked |= saved.isUnlocked;
  isSelected |= saved.isSelected;
}

void SaveData::Describe(engine::Fields& fields) { ListSaved(fields); }

void StageSaveData::Merge(const StageSaveData& saved) {
  SaveData::Merge(saved);
  totalComplete = saved.totalComplete;
  totalFail = saved.totalFail;
  totalPlay = saved.totalPlay;
  totalRestart = saved.totalRestart;
  totalTimePlay = saved.totalTimePlay;
}
