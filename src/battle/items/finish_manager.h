#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

class BonusController;
class InteractCash;

// Turns fighting into coins: it drops them, and adds those collected to the run's earnings. In the state `Finishing`
// it also sets one last bonus target loose, whose death ends the stage.
class FinishManager final : public engine::Component {
 public:
  void SpawnCash(Vec3 position);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnUpdate() override;

 private:
  void OnTakeDamageHandle(const MessageAttack& msg);
  void OnDeathHandle(const MessageAttack& msg);
  void OnItemPickUpHandle(const MessageInteractItem& item);
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  int CoinsForDeath(const MessageAttack& msg) const;
  void BeginFinishing();

  std::vector<Ref<BonusController>> bonusPrefabs;
  Ref<InteractCash> cashPrefab;
  // What the last bonus target drops, and the seconds from its death to the win.
  int cashTotal = 10;
  float timeToFinish = 5;
  std::string enemyTag;

  Ref<SceneObject> bonusGO;
  bool finished = false;
  float elapsed = 0;
  Subscriptions subscriptions;
};
