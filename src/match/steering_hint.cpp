#include "match/steering_hint.h"

#include "match/input_manager.h"
#include "quillkit/game_state_manager.h"

using namespace engine;

// The hint's own object stays active, so that it keeps looking; only its pictures come and go.
void SteeringHint::OnUpdate() {
  const bool isPlaying = GameStateManager::IsIn(GameState::Play);
  hasMoved = hasMoved || (isPlaying && InputManager::IsMoving());
  const bool isShown = isPlaying && !hasMoved;
  for (const Ref<Transform>& child : GetTransform().Children()) child->Object().SetActive(isShown);
}
