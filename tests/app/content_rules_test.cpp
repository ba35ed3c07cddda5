/*
 * Tests the content check from two sides. BrokenContent spoils one file in a copy of the content,
 * starts the game on that copy and expects CheckGameRules to name the damage. NamesInCode goes the
 * other way: it searches the sources for sound names and text keys, and expects the lists in
 * ContentRules to know each one it finds.
 */
#include <regex>

#include <gmock/gmock.h>

#include "app/check_content.h"
#include "app/content_rules/rules.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/game_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Replaces the first match of `pattern` in a file of the content. Without a pattern `replacement` is the whole file,
// and without either the file is deleted.
struct Breakage {
  const char* name;
  // Relative to the content folder.
  const char* file;
  // A regular expression, so the brackets and braces of the JSON have to be escaped.
  const char* pattern;
  const char* replacement;
  // Part of the expected complaint, compared as plain text and not as a pattern.
  const char* complaint;
};

// PrintToStringParamName builds the test's name from this output, so each name must be unique and
// made of letters, digits and underscores.
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

constexpr const char* kBattle = "templates/managers/battle.json";
constexpr const char* kRig = "templates/stages/rig.json";
constexpr const char* kLane = "scenes/stage_1_1.json";
constexpr const char* kRaid = "scenes/stage_1_2.json";
constexpr const char* kEnglish = "resources/en-UK.json";
constexpr const char* kGerman = "resources/de-DE.json";

// clang-format off
constexpr Breakage kBreakages[] = {
    {"StageWithoutScene", "scenes/stage_2_3.json", "", "", "STAGE 2-3 has no scene"},
    {"OtherModeThanTheCatalog", kRaid, "Raid", "Boss", "its gameMode is Boss, and the catalog's mode Raid"},
    {"RigWithoutCoins", kRig, R"("FinishManager": \{[^}]*\})", "", "holds 0 of FinishManager"},
    {"EmptyWave", kRaid, R"("waveDatas": \[[^\]]*\])", R"("waveDatas": [])", "the wave holds no creep"},
    {"StrangerAmongWaves", kRig, R"("Waves")", R"("Waves", "children": [{"name": "Flag"}])", "only children of one parent"},
    {"WaveOfAllies", kRaid, R"(Enemy_\w+)", "Normal_1", "Normal_1 does not resolve in the theme Among"},
    {"ThemeLacksAKind", kBattle, R"("@units/robots/enemy_uzi",)", "", "the theme Among has 0 templates for Enemy_Uzi"},
    {"SpawnerOfNoPickup", kLane, "Pickup_Ally", "Normal_0", "Normal_0 is no pickup"},
    {"ZoneOutsideTheManager", kLane, R"("name": "Enemies")", R"("name": "Strays")", "below the CreepsManager"},
    {"ContainerWithoutTrigger", "templates/stages/container.json", R"("zone": "..")", R"("zone": ".")", "has no trigger"},
    {"TriggerBlindToTheSquad", "templates/stages/zone.json", "SeesPlayer", "Default", "a layer that meets 'Player'"},
    {"TriggerOutOfReach", kLane, R"("center": \[0)", R"("center": [90)", "the trigger cannot be reached"},
    {"TriggerOverhead", kLane, R"("center": \[0, 1)", R"("center": [0, 9)", "the trigger cannot be reached"},
    {"SpawnPointOutside", kLane, R"("P1", "position": \[[^,]*)", R"("P1", "position": [40)", "P1: the point cannot be reached"},
    {"LaneWalledOff", "templates/arenas/stage_1_1.json", R"("children": \[)",
     R"("children": [{"name": "Wall", "position": [0, 0, 15], "components": {"NavObstacle": {"size": [40, 1]}}},)",
     "the point cannot be reached"},
    {"ChestTaggedEnemy", kLane, R"("items/chest")", R"("items/chest", "tag": "Enemy")", "a chest must not be tagged"},
    {"BonusStageWithoutTargets", "scenes/stage_1_4.json", R"("name": "Enemies", )", R"("name": "Enemies", "children": []}, {"name": "Off", "active": false, )",
     "counts no enemy or target"},
    {"TargetThatIsNotCounted", "templates/units/parts/_bonus.json", R"("tag": "Enemy",)", "", "counts only with the tag 'Enemy'"},
    {"NoBulletForAnAlly", kBattle, R"("weaponType": "Rifle")", R"("weaponType": "Melee")", "bulletsForPlayer has no row for Rifle"},
    {"NoBulletForABossSkill", kBattle, R"("Mortar"(,\s*"bulletPrefab": "@projectiles/enemy))", R"("Melee"$1)",
     "boss_grenade.json: bulletsForEnemy has no row for Mortar"},
    {"AllyNamedAfterTheRecruit", "templates/units/toys/normal_1.json", "Toy_Normal_1", "Toy_Normal_0_Veteran", "contains the level-0 soldier's"},
    {"SelectedItem", "catalogs/skins.json", R"("index": 1,)", R"("index": 1, "isSelected": true,)", "override the player's saved choice"},
    {"CardsWithOneName", "templates/ui/screens/card_pick.json", R"("children": \[)",
     R"("children": [{"template": "ui/screens/card", "name": "CoinCard"},)", "CoinCard: needs a name of its own"},
    {"SoundMissingForCode", "resources/Sounds/ReloadAug.ogg", "", "", "the game plays 'ReloadAug'"},
    {"SoundMissingForContent", "resources/Sounds/sfx_shot_uzi.ogg", "", "", "soundOnLauched: there is no sound 'sfx_shot_uzi'"},
    {"KeyMissingForCode", kEnglish, "base_Loading", "base_Waiting", "asks for the key 'base_Loading'"},
    {"KeyMissingForALabel", kEnglish, R"("main_Play")", R"("main_Go")", "the language tables lack the key 'main_Play'"},
    {"LanguageWithoutTable", kGerman, "", "", "de-DE.json"},
    {"TableLacksAKey", kGerman, "", R"({"items": []})", "de-DE.json: lacks the key 'base_Loading'"},
    {"TableHasAKeyOfItsOwn", kGerman, "", R"({"items": [{"key": "odd", "value": "Los"}]})", "English lacks the key 'odd'"},
    {"LetterWithoutFont", kEnglish, R"("value": ")", R"("value": "\uD808\uDC00)", "no font has the letter U+12000"},
};
// clang-format on

class BrokenContent : public GameTest, public testing::WithParamInterface<Breakage> {
 protected:
  void SetUp() override {
    // The breakage is done to a copy, which leaves the source folder whole for the other cases.
    options.contentDir = options.dataDir / "content";
    fs::copy(SourceFolder() / "content", options.contentDir, fs::copy_options::recursive);
  }

  void Break(const Breakage& breakage) const {
    const fs::path file = options.contentDir / breakage.file;
    std::string text = breakage.replacement;
    if (*breakage.pattern) {
      const std::string whole = ReadFile(file);
      // Only the first match changes: `Enemy_\w+` turns one creep's name into Normal_1 and leaves
      // later ones alone.
      text = std::regex_replace(whole, std::regex(breakage.pattern), text, std::regex_constants::format_first_only);
      // Without a match, regex_replace returns the text as it was, and the test would then blame
      // the rules for a breakage that never took place.
      ASSERT_NE(text, whole) << "the pattern no longer matches";
    }
    // For StageWithoutScene, pattern and replacement are both empty, so `text` is empty and the
    // removal is all that happens. TableLacksAKey has a replacement alone, which is written as the
    // new file.
    fs::remove(file);
    if (!text.empty()) ReplaceFile(file, text);
  }
};

TEST_P(BrokenContent, IsReported) {
  // A failed ASSERT leaves only Break itself; this wrapper ends the test as well, before the game
  // starts on unbroken content.
  ASSERT_NO_FATAL_FAILURE(Break(GetParam()));
  Start();
  // One breakage may draw several complaints, so others beside the expected one are allowed.
  EXPECT_THAT(CheckGameRules(), testing::Contains(testing::HasSubstr(GetParam().complaint)));
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenContent, testing::ValuesIn(kBreakages), testing::PrintToStringParamName());

using NamesInCode = GameTest;

// Code completes some names with a number, so the beginning of a listed name will do.
TEST_F(NamesInCode, AreAllKnownToTheCheck) {
  // The first group takes any quoted name that begins with sfx_ or base_, the second a literal
  // handed straight to SoundManager::Play. `"base_Loading"` is found by the first,
  // `SoundManager::Play("ReloadAug")` by the second.
  const std::regex name(R"re("((?:sfx_|base_)\w+)|SoundManager::Play\("(\w+))re");
  std::vector<std::string> known(ContentRules::SoundsInCode().begin(), ContentRules::SoundsInCode().end());
  std::ranges::copy(ContentRules::TextKeysInCode(), std::back_inserter(known));
  int found = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
    // The folder of the rules is left out, because a name quoted there does not show that the game
    // asks for it.
    if (!entry.is_regular_file() || entry.path().parent_path().filename() == "content_rules") continue;
    const std::string source = ReadFile(entry.path());
    for (std::sregex_iterator match(source.begin(), source.end(), name), end; match != end; ++match, ++found) {
      // Only one group takes part in a match and the other gives an empty string, so joining them
      // yields the name. A found `sfx_shot_` would pass if `sfx_shot_uzi` were listed.
      EXPECT_THAT(known, testing::Contains(testing::StartsWith(match->str(1) + match->str(2)))) << entry.path();
    }
  }
  // If the pattern matched nothing, the loop would check nothing and the test would still pass.
  EXPECT_GT(found, 0);
}

}  // namespace
