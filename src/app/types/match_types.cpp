#include "app/game_types.h"

void AddMatchTypes(engine::ComponentTypes&) {}
