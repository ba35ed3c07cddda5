/*
 * Checks the themes and the unit templates that the stages draw on. Each theme of the first scene
 * must have exactly one template for each unit type, and no ally whose name contains the
 * recruit's. Then the template files are gone through one by one, for tags that would upset the
 * count of enemies and for shooters whose projectile has no row in the bullet tables.
 */
#include "app/content_rules/rules.h"
#include "battle/items/chest_controller.h"
#include "battle/squad/ally_controller.h"
#include "battle/units/boss_controller.h"
#include "battle/weapons/bullet_manager.h"
#include "battle/weapons/weapon_controller.h"
#include "data/theme_manager.h"
#include "engine/content/assets.h"
#include "engine/content/content_check.h"
#include "engine/core/text.h"

using namespace engine;

namespace {

// Empty entries in the list are not counted.
template <class T>
std::ptrdiff_t CountOf(const std::vector<Ref<T>>& prefabs, UnitType kind) {
  return std::ranges::count_if(prefabs, [kind](const Ref<T>& prefab) { return prefab && prefab->unitType == kind; });
}

// A pickup has a single slot in the theme, so its count is 0 or 1. The rest depends on the order
// of UnitType: what comes before Enemy_Grenade is sought among the allies, and the others among
// the creeps, so a new type has to go on its own side of that value.
std::ptrdiff_t TemplatesOf(const ThemeData& theme, UnitType kind) {
  if (kind == UnitType::Pickup_Ally) return theme.pickupAlly ? 1 : 0;
  if (kind == UnitType::Pickup_Ally_Special) return theme.pickupSpecial ? 1 : 0;
  return kind < UnitType::Enemy_Grenade ? CountOf(theme.allyPrefabs, kind) : CountOf(theme.creepPrefabs, kind);
}

void CheckComplete(const ThemeData& theme, const std::string& where, Problems& problems) {
  // Begins at 1, so the value 0 needs no template, and ends with Pickup_Ally_Special, so a type
  // added after that one would not be checked.
  for (int value = 1; value <= static_cast<int>(UnitType::Pickup_Ally_Special); ++value) {
    const auto kind = static_cast<UnitType>(value);
    // Two templates for one type are as much a fault as none.
    if (const std::ptrdiff_t count = TemplatesOf(theme, kind); count != 1) {
      problems.Add(where, "the theme {} has {} templates for {}", NameOf(theme.themeType), count, NameOf(kind));
    }
  }
}

// A specialist replaces whoever's name contains the recruit's.
void CheckAllyNames(const ThemeData& theme, const std::string& where, Problems& problems) {
  for (const Ref<AllyController>& recruit : theme.allyPrefabs) {
    if (recruit->unitType != UnitType::Normal_0) continue;
    for (const Ref<AllyController>& ally : theme.allyPrefabs) {
      // With a recruit named "Soldier", an ally named "SoldierHeavy" is reported.
      if (ally == recruit || !Contains(ally->Name(), recruit->Name())) continue;
      problems.Add(where, "the name '{}' contains the level-0 soldier's, '{}'", ally->Name(), recruit->Name());
    }
  }
}

// A unit may have several kinds, one from its weapon and one from its boss skill. The list is
// empty for a unit that fires nothing, which then needs no row.
std::vector<WeaponType> ProjectilesOf(const Character& unit) {
  std::vector<WeaponType> kinds;
  const Ref<WeaponController> weapon = unit.GetComponentInChildren<WeaponController>();
  if (weapon && weapon->attackData.IsFire()) kinds.push_back(weapon->attackData.weaponType);
  if (const Ref<BossController> boss = unit.GetComponent<BossController>()) {
    if (boss->skillType == EventID::BossSkillGrenade) kinds.push_back(WeaponType::Grenade);
    if (boss->skillType == EventID::BossSkillMortar) kinds.push_back(WeaponType::Mortar);
  }
  return kinds;
}

void CheckTemplate(const SceneObject& root, const std::string& file, const BulletManager& bullets, Problems& problems) {
  if (root.GetComponent<ChestController>() && root.tag == kEnemyTag) {
    problems.Add(file, "a chest tagged '{}' would count towards the win", kEnemyTag);
  }
  const Ref<Character> unit = root.GetComponent<Character>();
  // Whatever is not a unit ends here, so the chest is looked at before this.
  if (!unit) return;
  const bool isAlly = root.GetComponent<AllyController>() != nullptr;
  if (!isAlly && root.tag != kEnemyTag) problems.Add(file, "its death counts only with the tag '{}'", kEnemyTag);
  // The side decides the table: a row in the enemies' table does not help an ally.
  const std::vector<BulletData>& table = isAlly ? bullets.bulletsForPlayer : bullets.bulletsForEnemy;
  for (const WeaponType kind : ProjectilesOf(*unit)) {
    if (std::ranges::count(table, kind, &BulletData::weaponType) > 0) continue;
    problems.Add(file, "{} has no row for {}", isAlly ? "bulletsForPlayer" : "bulletsForEnemy", NameOf(kind));
  }
}

}  // namespace

void ContentRules::CheckUnits(const InspectedScene& firstScene, Problems& problems) {
  const auto& themes = firstScene.Only<ThemeManager>("ThemeManager");
  const std::string where = firstScene.Where(themes);
  // The theme that is set as current must be one of those listed.
  if (std::ranges::count(themes.themes, themes.currentTheme, &ThemeData::themeType) == 0) {
    problems.Add(where, "the current theme, {}, has no set", NameOf(themes.currentTheme));
  }
  for (const ThemeData& theme : themes.themes) {
    CheckComplete(theme, where, problems);
    CheckAllyNames(theme, where, problems);
  }

  // Containers name their templates themselves, so every template counts, in a theme or not.
  const auto& bullets = firstScene.Only<BulletManager>("BulletManager");
  for (const std::string& name : Content::List("templates", ".json")) {
    // Partial templates are passed over before they would be built.
    if (!IsPartialTemplate(name))
      CheckTemplate(Content::Template(name), "templates/" + name + ".json", bullets, problems);
  }
}
