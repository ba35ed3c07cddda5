/*
 * Declares the call that returns the full table and the nine functions that each add one area's
 * classes to a table passed by reference. A new area needs a call in GameTypes too.
 */
#pragma once

#include "engine/content/component_types.h"

// Every component class that the game's content may name.
engine::ComponentTypes GameTypes();

void AddQuillkitTypes(engine::ComponentTypes& types);
void AddDataTypes(engine::ComponentTypes& types);
void AddAudioFxTypes(engine::ComponentTypes& types);
void AddBattleTypes(engine::ComponentTypes& types);
void AddMatchTypes(engine::ComponentTypes& types);
void AddWidgetTypes(engine::ComponentTypes& types);
void AddScreenTypes(engine::ComponentTypes& types);
void AddMenuTypes(engine::ComponentTypes& types);
void AddServiceTypes(engine::ComponentTypes& types);
