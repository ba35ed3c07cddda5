#include "quillkit/game_state.h"
