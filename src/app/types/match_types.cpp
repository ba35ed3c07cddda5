/*
 * Adds the classes that run a match to the caller's table: game flow and content loading, input
 * and cameras, then quality, debug and frame-rate helpers. The two listeners need entries of their
 * own beside QualityManager and DebugMode.
 */
#include "app/game_types.h"
#include "match/cameras.h"
#include "match/debug_mode.h"
#include "match/fps_counter.h"
#include "match/game_core_manager.h"
#include "match/game_mode_manager.h"
#include "match/game_statistics_manager.h"
#include "match/input_manager.h"
#include "match/load_game_content.h"
#include "match/quality_manager.h"
#include "match/steering_hint.h"
#include "match/touch_panel_event_script.h"

void AddMatchTypes(engine::ComponentTypes& types) {
  types.Add<GameCoreManager, GameModeManager, GameLevelManager, LoadGameContent, GameStatisticsManager>();
  types.Add<InputManager, TouchPanelEventScript, CameraController, CameraInGame, SteeringHint>();
  types.Add<QualityManager, QualityListener, DebugMode, DebugModeListener, FPSCounter, FPSDisplay>();
}
