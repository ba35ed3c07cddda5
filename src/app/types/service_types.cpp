#include "app/game_types.h"

void AddServiceTypes(engine::ComponentTypes&) {}
