/*
 * Steers the cameras by game state. One component sets the field of view by screen orientation,
 * shows the shop camera and returns the position constraint to its first source. The other adds a
 * tagged object to follow, fires an animator trigger for the phases of a stage, and blends a boss
 * into the look-at constraint for a moment.
 */
#include "match/cameras.h"

#include "battle/event_id.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr float kLandscapeFieldOfView = 18;
constexpr float kPortraitFieldOfView = 30;
constexpr float kShopMoveTime = 0.5f;
constexpr float kBossTurnTime = 0.5f;
constexpr float kBossLookTime = 2;

}  // namespace

void CameraController::Describe(Fields& fields) {
  fields("gameCamera", gameCamera).Required();
  fields("positionConstraint", positionConstraint).Required();
  fields("shopCamera", shopCamera).Required();
}

void CameraController::OnStart() {
  GameStateManager::OnStateChanged.Add(this, &CameraController::OnGameStateChanged);
  UIManager::OnOrientationChanged.Add(this, [this](UIManager::Orientation orientation) {
    gameCamera->fieldOfView =
        orientation == UIManager::Orientation::Landscape ? kLandscapeFieldOfView : kPortraitFieldOfView;
  });
}

void CameraController::OnGameStateChanged(GameState current, GameState last, const StateData&) {
  using enum GameState;
  // Returns before the last line, so the shop camera stays as it was.
  if (current == GameOver) return;
  if (current == InShop) Tween::Move(GetTransform(), kZero, kShopMoveTime);
  // Play counts only when it comes after Voting; entered from elsewhere, it keeps the second
  // source.
  if (current == Idle || current == Ready || (current == Play && last == Voting)) {
    positionConstraint->SetSourceWeight(0, 1);
    positionConstraint->RemoveSource(1);
  }
  shopCamera->SetActive(current == InShop);
}

void CameraInGame::Describe(Fields& fields) {
  fields("positionConstraint", positionConstraint);
  fields("lookAtConstraint", lookAtConstraint);
  fields("lookAtBoss", lookAtBoss);
  fields("animator", animator);
  fields("targetTag", targetTag);
}

void CameraInGame::Config() {
  const Ref<SceneObject> target = SceneObject::FindWithTag(targetTag);
  // Thrown before the constraint is touched, so a wrong tag adds no source.
  if (!target) throw std::runtime_error("Cannot find object with tag '" + targetTag + "'");
  positionConstraint->AddSource(target->GetTransform(), 1);
  Log::Info("positionConstraint config done!");
}

void CameraInGame::OnCreate() { GameStateManager::OnStateChanged.Add(this, &CameraInGame::OnGameStateChanged); }

void CameraInGame::OnEnable() {
  if (!lookAtConstraint) lookAtConstraint = GetComponentInChildren<LookAtConstraint>();
  // Paired with the Clear in OnDisable, so bosses are ignored while this is disabled. The state
  // listener is added once, in OnCreate.
  subscriptions.Listen(EventID::OnBossInit, this, &CameraInGame::OnBossInitHandle);
}

void CameraInGame::OnGameStateChanged(GameState current, GameState, const StateData&) {
  using enum GameState;
  if (!animator) return;
  // Clears a trigger that the animator has not used yet, so it cannot fire later on top of the new
  // one. States not named below keep the last trigger and set it again.
  if (!lastTrigger.empty()) animator->ResetTrigger(lastTrigger);
  if (current == Idle) lastTrigger = "Main";
  if (current == Play) lastTrigger = "InGame";
  if (current == WaitGameOver || current == WaitComplete) lastTrigger = "EndGame";
  if (!lastTrigger.empty()) animator->SetTrigger(lastTrigger);
}

void CameraInGame::OnBossInitHandle(SceneObject& bossObject) {
  if (!lookAtBoss) return;
  const Ref<Transform> boss = bossObject.GetTransform();
  // Looks the index up at every step, because removing one boss shifts those behind it: with
  // bosses at 1 and 2, removing the first moves the second to 1.
  const auto setWeight = [this, boss](float weight) { lookAtConstraint->SetSourceWeight(SourceIndexOf(boss), weight); };
  // Added before the tweens, which have to find it, and at weight 0, so the view does not jump.
  lookAtConstraint->AddSource(boss, 0);
  Tween::Value(0, 1, kBossTurnTime, setWeight).SetId(this);
  // The turn back starts 2 seconds after the boss appears. The turn towards it took 0.5, so the
  // full look lasts 1.5 seconds, and the source goes at 2.5.
  Tween::Value(1, 0, kBossTurnTime, setWeight).SetId(this).SetDelay(kBossLookTime).OnComplete([this, boss] {
    lookAtConstraint->RemoveSource(SourceIndexOf(boss));
  });
}

int CameraInGame::SourceIndexOf(const Ref<Transform>& boss) const {
  const auto& sources = lookAtConstraint->sources;
  const auto source = std::ranges::find(sources, boss, &ConstraintSource::transform);
  return source == sources.end() ? -1 : static_cast<int>(source - sources.begin());
}
