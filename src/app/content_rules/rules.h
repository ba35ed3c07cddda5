#pragma once

#include <span>

#include "app/content_rules/inspection.h"

// What content that loads must also be like to make a game. docs/stages.md lists the rules.
namespace ContentRules {

// Every theme is complete, and whoever shoots has something to shoot.
void CheckUnits(const InspectedScene& firstScene, Problems& problems);
// Every stage of the catalog has a scene, and can be won in every theme.
void CheckStages(const InspectedScene& firstScene, Problems& problems);
// Nothing overrides what the player has chosen.
void CheckChoices(const InspectedScene& firstScene, Problems& problems);
void CheckSoundNames(Problems& problems);
// Every language has every text, and the fonts have its letters.
void CheckTexts(Problems& problems);

// What code asks for by name. A test holds these against the sources.
std::span<const char* const> SoundsInCode();
std::span<const char* const> TextKeysInCode();

}  // namespace ContentRules
