#include "app/game_types.h"

void AddBattleTypes(engine::ComponentTypes&) {}
