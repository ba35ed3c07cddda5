#include "app/game_types.h"

void AddMenuTypes(engine::ComponentTypes&) {}
