/*
 * Finds, remembers and advances the player's place in the campaign. The current group and stage
 * are cached, and filled on first use from the ids in `Preferences`; the setters write ids back.
 * `NextStage` asks `StageAfter` for the successor, which may switch the group through
 * `GroupAfter`, and then makes it current. Stored stage ids are looked up only in the current
 * group, so the group is always settled before the stage.
 */
#include "data/stage_group_asset.h"

#include "engine/content/fields.h"
#include "engine/platform/preferences.h"

using namespace engine;

namespace {

constexpr const char* kGroupKey = "currentStageGroup";
constexpr const char* kStageKey = "currentStage";
constexpr const char* kStageBeforeEndlessKey = "lastCurrentStage";

template <class T>
bool HasId(const Asset<T>& item) {
  return item && !item->id.empty();
}

template <class T>
Asset<T> FirstOf(const std::vector<Asset<T>>& items) {
  return items.empty() ? nullptr : items.front();
}

// The item whose id is stored under `key`: the first when nothing is stored, and null when none has that id.
template <class T>
Asset<T> FindStored(const std::vector<Asset<T>>& items, const char* key) {
  if (items.empty()) return nullptr;
  const auto found = std::ranges::find(items, Preferences::GetString(key, items.front()->id), &T::id);
  return found == items.end() ? nullptr : *found;
}

template <class T>
Asset<T> StoredOrFirst(const std::vector<Asset<T>>& items, const char* key) {
  // A stored id that matches nothing, say because the stage was removed, leads to the first item
  // rather than to null.
  const Asset<T> stored = FindStored(items, key);
  return HasId(stored) ? stored : FirstOf(items);
}

template <class T>
void Store(const char* key, const Asset<T>& item) {
  // A null item, or one without an id, leaves the stored value as it was.
  if (HasId(item)) Preferences::SetString(key, item->id);
}

template <class T, class Predicate>
Asset<T> RandomOf(std::vector<Asset<T>> items, Predicate qualifies) {
  // `items` is a copy, so erasing from it leaves the catalog's own list whole.
  std::erase_if(items, std::not_fn(qualifies));
  return items.empty() ? nullptr : Random::Pick(items);
}

}  // namespace

Asset<StageGroup> StageGroupAsset::CurrentStageGroup() {
  if (!HasId(_currentStageGroup)) _currentStageGroup = StoredOrFirst(list, kGroupKey);
  return _currentStageGroup;
}

void StageGroupAsset::SetCurrentStageGroup(Asset<StageGroup> group) {
  if (group == _currentStageGroup) return;
  _currentStageGroup = std::move(group);
  Store(kGroupKey, _currentStageGroup);
}

Asset<StageData> StageGroupAsset::CurrentStage() {
  if (!HasId(_currentStage)) _currentStage = StoredStage();
  return _currentStage;
}

Asset<StageData> StageGroupAsset::StoredStage() {
  const Asset<StageGroup> group = CurrentStageGroup();
  if (!group) return nullptr;
  // `StorePlace` puts the endless stage's id under `kStageKey` while that stage is current. No
  // group holds it, so the place is then taken from the stage that was left for it.
  const bool wasSavedInEndless = HasId(endlessStage) && Preferences::GetString(kStageKey) == endlessStage->id;
  return StoredOrFirst(group->stages, wasSavedInEndless ? kStageBeforeEndlessKey : kStageKey);
}

void StageGroupAsset::SetCurrentStage(Asset<StageData> stage) {
  if (stage == _currentStage) return;
  if (stage && stage->mode == StageMode::Endless) {
    // This must run before `_currentStage` changes, while `CurrentStage()` still answers the stage
    // being left.
    Store(kStageBeforeEndlessKey, CurrentStage());
  } else {
    Store(kStageKey, stage);
  }
  _currentStage = std::move(stage);
}

Asset<StageData> StageGroupAsset::LastStage() {
  const Asset<StageGroup> group = CurrentStageGroup();
  return group ? FindStored(group->stages, kStageBeforeEndlessKey) : nullptr;
}

Asset<StageData> StageGroupAsset::NextStage() {
  const Asset<StageData> won = CurrentStage();
  if (!won || !CurrentStageGroup()) return won;
  // Cleared before the move, because the next stage can be the same one again, and then it has to
  // end up selected.
  won->isSelected = false;
  SetCurrentStage(StageAfter(*won));
  const Asset<StageData> next = CurrentStage();
  if (next) next->isSelected = true;
  return next;
}

Asset<StageData> StageGroupAsset::StageAfter(const StageData& stage) {
  const Asset<StageGroup> group = CurrentStageGroup();
  // In a random group with a single stage no other is left to draw. The null result makes
  // `SetCurrentStage` fall back to the stored stage.
  if (group->isRandom)
    return RandomOf(group->stages, [&](const Asset<StageData>& other) { return other->id != stage.id; });
  // Needs `index` to equal the position in the group. With 3 stages, index 1 leads to position 2,
  // while index 2 gives 3, which is past the end, so another group is chosen.
  if (const std::size_t next = static_cast<std::size_t>(stage.index) + 1; next < group->stages.size())
    return group->stages[next];
  SetCurrentStageGroup(GroupAfter(*group));
  return FirstOf(CurrentStageGroup()->stages);
}

Asset<StageGroup> StageGroupAsset::GroupAfter(const StageGroup& group) const {
  for (const Asset<StageGroup>& later : list) {
    // The first larger index wins, so `list` has to be in ascending order, as `UpdateIndex`
    // numbers it.
    if (later->index > group.index) return later;
  }
  const Asset<StageGroup> again = RandomOf(list, [](const Asset<StageGroup>& other) { return other->isLoop; });
  // When no group is marked `isLoop`, the last group in the list is used.
  return again ? again : list.back();
}

void StageGroupAsset::StorePlace() {
  Store(kGroupKey, CurrentStageGroup());
  Store(kStageKey, CurrentStage());
}

void StageGroupAsset::ResetData() {
  Preferences::DeleteKey(kGroupKey);
  Preferences::DeleteKey(kStageKey);
  Preferences::Save();
}

void StageGroupAsset::Describe(Fields& fields) {
  fields("endlessStage", endlessStage);
  fields("list", list);
}
