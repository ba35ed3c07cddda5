#include "app/game_types.h"
#include "quillkit/event_dispatcher.h"
#include "quillkit/game_state_manager.h"
#include "quillkit/object_pool.h"

void AddQuillkitTypes(engine::ComponentTypes& types) { types.Add<EventDispatcher, GameStateManager, ObjectPool>(); }
