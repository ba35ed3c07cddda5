#include "app/game_types.h"

void AddWidgetTypes(engine::ComponentTypes&) {}
