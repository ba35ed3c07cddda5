#pragma once

#include <map>

#include "battle/unit_type.h"
#include "engine/prelude.h"

class AllyController;
class Character;

NAMED_ENUM(ThemeType, Normal, Among);

// One look for every unit. Each template carries its own kind.
struct ThemeData {
  ThemeType themeType = ThemeType::Normal;
  Ref<SceneObject> pickupAlly;
  Ref<SceneObject> pickupSpecial;
  std::vector<Ref<AllyController>> allyPrefabs;
  // Enemies, bosses and bonus targets.
  std::vector<Ref<Character>> creepPrefabs;

  void Describe(engine::Fields& fields);
};

// Answers for the template of a kind of unit in the scene's theme.
class ThemeManager final : public engine::Component {
 public:
  static inline Static<Ref<ThemeManager>> instance;

  ThemeType currentTheme = ThemeType::Normal;
  std::vector<ThemeData> themes;

  // Throws when the theme has no set, or its set lists a kind twice.
  static void Load();

  // Each is null before `Load`, and for a kind that the theme lacks.
  static Ref<AllyController> GetAllyPrefab(UnitType type);
  static Ref<Character> GetCreepPrefab(UnitType type);
  static Ref<SceneObject> GetPickupAllyPrefab(UnitType type);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }

 private:
  const ThemeData* currentThemeData = nullptr;
  std::map<UnitType, Ref<AllyController>> allyDics;
  std::map<UnitType, Ref<Character>> creepDics;
};
