/*
 * Adds the general-purpose toolkit classes to the caller's table.
 */
#include "app/game_types.h"
#include "quillkit/background_loop.h"
#include "quillkit/camera_shaker.h"
#include "quillkit/camera_take_screen_shot.h"
#include "quillkit/event_dispatcher.h"
#include "quillkit/file_extend.h"
#include "quillkit/game_state_manager.h"
#include "quillkit/object_pool.h"
#include "quillkit/shape_transform.h"

void AddQuillkitTypes(engine::ComponentTypes& types) {
  types.Add<EventDispatcher, GameStateManager, ObjectPool>();
  // Two classes are called CameraTakeScreenShot, one global and one in Pelvar::Tool; the qualified
  // name registers the second as a type of its own.
  types.Add<BackgroundLoop, CameraShaker, CameraTakeScreenShot, Pelvar::Tool::CameraTakeScreenShot, ShapeTransform,
            FileExtend>();
}
