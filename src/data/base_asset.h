#pragma once

#include <algorithm>
#include <vector>

#include "data/save_data.h"

// An ordered catalog of items, one of which is in use. `T` is a `SaveData` class; base_asset.cpp lists those in use.
template <class T>
class BaseAsset {
 public:
  using List = std::vector<Asset<T>>;
  // The item to show, and all that are unlocked.
  using DataChangedDelegate = Delegate<const Asset<T>&, const List&>;

  // One for all the catalogs of an item class.
  static inline Static<DataChangedDelegate> OnChanged;

  List list;

  virtual ~BaseAsset() = default;

  // With nothing selected, the first item is unlocked and selected. Null only in an empty catalog.
  Asset<T> Current();
  void SetCurrent(Asset<T> item);
  // Announces an item without selecting it.
  void SetChanged(Asset<T> data) const;

  Asset<T> GetById(const std::string& id) const;
  List UnlockedList() const;

  // The states of the items that are unlocked or partly paid for.
  std::vector<SaveData> ItemSaveList() const;
  // Merges saved states into the items with their ids.
  void ConvertToData(const std::vector<SaveData>& savedStates);

  void Describe(engine::Fields& fields);

  // Tools for whoever edits the catalog.
  virtual void ResetData();
  void UpdateIdByName();
  void UpdateIndex();
  void OderByIndex();
  // Locks all but the first item when everything is unlocked already.
  void UnlockAll();
  void ClearLog() {}

 protected:
  template <class Predicate>
  Asset<T> First(Predicate matches) const {
    const auto found = std::ranges::find_if(list, [&](const Asset<T>& item) { return matches(*item); });
    return found == list.end() ? nullptr : *found;
  }

 private:
  void ReportDuplicates() const;

  Asset<T> current;
};
