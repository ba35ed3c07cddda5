#include "app/game_types.h"

void AddAudioFxTypes(engine::ComponentTypes&) {}
