#include "app/game_types.h"

void AddScreenTypes(engine::ComponentTypes&) {}
