/*
 * Keeps which item of a catalog is in use, which are unlocked, and what of that goes into a save.
 * Current finds the selection lazily and caches it, while SetCurrent moves it and announces the
 * change through the delegate shared by all catalogs of that item class. Saved states are matched
 * to items by id, and the editing tools rewrite those ids, the order and the locks.
 */
#include "data/base_asset.h"

#include <set>

#include "data/interact_data.h"
#include "data/shop_item_data.h"
#include "data/stage_data.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"

using namespace engine;

template <class T>
Asset<T> BaseAsset<T>::Current() {
  // An item with an empty name counts as no selection, so it is looked for again.
  const auto isNamed = [](const Asset<T>& item) { return item && !item->name.empty(); };
  if (isNamed(current)) return current;
  current = First([](const T& item) { return item.isSelected && item.isUnlocked; });
  if (isNamed(current) || list.empty()) return current;
  current = list.front();
  current->isUnlocked = current->isSelected = true;
  return current;
}

template <class T>
void BaseAsset<T>::SetCurrent(Asset<T> item) {
  // Choosing the cached item again announces nothing.
  if (!item || item == current) return;
  // A load may have selected an item that was never cached.
  for (const Asset<T>& other : list) other->isSelected = false;
  current = std::move(item);
  current->isSelected = true;
  SetChanged(current);
}

template <class T>
void BaseAsset<T>::SetChanged(Asset<T> data) const {
  OnChanged(data, UnlockedList());
}

template <class T>
Asset<T> BaseAsset<T>::GetById(const std::string& id) const {
  return First([&](const T& item) { return item.id == id; });
}

template <class T>
typename BaseAsset<T>::List BaseAsset<T>::UnlockedList() const {
  List unlocked = list;
  std::erase_if(unlocked, [](const Asset<T>& item) { return !item->isUnlocked; });
  return unlocked;
}

template <class T>
std::vector<SaveData> BaseAsset<T>::ItemSaveList() const {
  std::vector<SaveData> states;
  for (const Asset<T>& item : list) {
    if (item->IsWorthSaving()) states.push_back(item->SavedCopy());
  }
  return states;
}

// A saved id that is no longer in the catalog is ignored, and items without a saved state keep
// their own.
template <class T>
void BaseAsset<T>::ConvertToData(const std::vector<SaveData>& savedStates) {
  for (const SaveData& saved : savedStates) {
    if (const Asset<SaveData> item = GetById(saved.id)) item->Merge(saved);
  }
}

template <class T>
void BaseAsset<T>::Describe(Fields& fields) {
  fields("list", list);
}

template <class T>
void BaseAsset<T>::ResetData() {
  for (const Asset<T>& item : list) {
    item->count = item->unlockPay = 0;
    item->isSelected = false;
    // The first item stays unlocked, so there is something to fall back on.
    item->isUnlocked = item == list.front();
  }
  current = nullptr;
}

// "Bob's Big Gun" becomes "Bobs_Big_Gun". States saved under an old id no longer find their item
// after a rename.
template <class T>
void BaseAsset<T>::UpdateIdByName() {
  for (const Asset<T>& item : list) item->id = ReplaceAll(ReplaceAll(item->name, "'", ""), " ", "_");
  ReportDuplicates();
  Log::Info("Update Id By Name");
}

template <class T>
void BaseAsset<T>::UpdateIndex() {
  int index = 0;
  for (const Asset<T>& item : list) item->index = index++;
  ReportDuplicates();
}

template <class T>
void BaseAsset<T>::OderByIndex() {
  std::ranges::stable_sort(list, {}, [](const Asset<T>& item) { return item->index; });
  ReportDuplicates();
}

template <class T>
void BaseAsset<T>::UnlockAll() {
  // With 3 of 5 items unlocked this unlocks all 5; with 5 of 5 it locks all but the first.
  const bool unlock = UnlockedList().size() < list.size();
  for (const Asset<T>& item : list) item->isUnlocked = unlock || item == list.front();
}

template <class T>
void BaseAsset<T>::ReportDuplicates() const {
  std::set<std::string> seen;
  for (const Asset<T>& item : list) {
    if (!seen.insert(item->id).second) Log::Error("{} {} is Duplicated", item->index, item->id);
  }
}

// The member definitions are visible only here, so a catalog of a new item class needs its own
// line or it won't link.
template class BaseAsset<SkinData>;
template class BaseAsset<WeaponData>;
template class BaseAsset<InteractData>;
template class BaseAsset<StageData>;
