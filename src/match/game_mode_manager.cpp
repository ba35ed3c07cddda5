/*
 * Binds the stage's mode and its difficulty curve to named content fields.
 */
#include "match/game_mode_manager.h"

#include "engine/content/fields.h"

void GameModeManager::Describe(engine::Fields& fields) { fields("gameMode", gameMode); }
void GameLevelManager::Describe(engine::Fields& fields) { fields("difficult", difficult); }
