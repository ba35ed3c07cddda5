/*
 * Selects the scene's theme and answers which template stands for a kind of unit. `Load` finds the
 * `ThemeData` for `currentTheme` and indexes its ally and creep templates by `unitType`, and the
 * getters look kinds up in those maps. `OnCreate` sets `instance`, so it has to run before `Load`.
 */
#include "data/theme_manager.h"

#include "battle/squad/ally_controller.h"
#include "engine/content/fields.h"

namespace {

template <class T>
void Index(const std::vector<Ref<T>>& prefabs, std::map<UnitType, Ref<T>>& byKind) {
  // Without this, a second `Load` would take every kind for a duplicate.
  byKind.clear();
  for (const Ref<T>& prefab : prefabs) {
    // `emplace` keeps the existing entry and reports false, so a repeated kind would otherwise be
    // dropped silently.
    if (!byKind.emplace(prefab->unitType, prefab).second)
      throw std::runtime_error("the theme lists " + engine::NameOf(prefab->unitType) + " twice");
  }
}

template <class T>
Ref<T> Find(const std::map<UnitType, Ref<T>>& byKind, UnitType type) {
  const auto found = byKind.find(type);
  return found == byKind.end() ? nullptr : found->second;
}

}  // namespace

void ThemeData::Describe(engine::Fields& fields) {
  fields("themeType", themeType).Required();
  fields("pickupAlly", pickupAlly);
  fields("pickupSpecial", pickupSpecial);
  fields("allyPrefabs", allyPrefabs);
  fields("creepPrefabs", creepPrefabs);
}

void ThemeManager::Describe(engine::Fields& fields) {
  fields("currentTheme", currentTheme);
  fields("themes", themes);
}

void ThemeManager::Load() {
  ThemeManager& self = *instance;
  const auto theme = std::ranges::find(self.themes, self.currentTheme, &ThemeData::themeType);
  // Points into `themes`, so that vector must not be resized or replaced while the theme is in
  // use.
  self.currentThemeData = theme == self.themes.end() ? nullptr : &*theme;
  // Throwing here also keeps the lines below from reading through the end iterator.
  if (!self.currentThemeData)
    throw std::runtime_error(fmt::format("Cannot found theme '{0}'", engine::NameOf(self.currentTheme)));
  Index(theme->allyPrefabs, self.allyDics);
  Index(theme->creepPrefabs, self.creepDics);
}

Ref<AllyController> ThemeManager::GetAllyPrefab(UnitType type) {
  return instance ? Find(instance->allyDics, type) : nullptr;
}
Ref<Character> ThemeManager::GetCreepPrefab(UnitType type) {
  return instance ? Find(instance->creepDics, type) : nullptr;
}

Ref<SceneObject> ThemeManager::GetPickupAllyPrefab(UnitType type) {
  const ThemeData* theme = instance ? instance->currentThemeData : nullptr;
  // Pickups are two single templates outside the maps, matched by kind; other kinds get null.
  if (theme && type == UnitType::Pickup_Ally) return theme->pickupAlly;
  if (theme && type == UnitType::Pickup_Ally_Special) return theme->pickupSpecial;
  return nullptr;
}
