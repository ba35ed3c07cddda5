#include "app/game_types.h"

void AddDataTypes(engine::ComponentTypes&) {}
