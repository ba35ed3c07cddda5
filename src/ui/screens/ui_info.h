#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class UISlider;

// The battle's counters, timer and boss bar. Keeping the count, it also decides the win: when every counted enemy has
// died, or when a timed stage's time is up.
class UIInfo final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override { GameStateManager::OnStateChanged.Add(this, &UIInfo::OnGameStateChanged); }
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnLateUpdate() override;

 private:
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);
  void BeginRun(const MessageGSReady& run);
  void OnWaveStart(const WaveInfo& info);
  void OnDeath(const MessageAttack& death);
  void OnBossInit(Payload);
  void OnBossDamaged(const float& healthShare);

  Ref<SceneObject> enemyContainer;
  Ref<SceneObject> waveEnemyContainer;
  Ref<SceneObject> timeContainer;
  Ref<SceneObject> missionContainer;
  Ref<SceneObject> waveInfoContainer;
  Ref<engine::CanvasGroup> bossContainer;
  Ref<engine::Text> timeTxt;
  Ref<engine::Text> enemiesTxt;
  Ref<engine::Text> enemiesInWaveTxt;
  Ref<engine::Text> stageTxt;
  Ref<engine::Text> waveInfoTxt;
  Ref<UISlider> bossHealthSlider;
  int missionTotal = 0;

  // Seconds played, and the limit; 0 is none.
  float elapsed = 0;
  float timePlay = 0;
  int enemyDieCount = 0;
  int enemyTotal = 0;
  // From 1; 0 before the first.
  int wave = 0;
  int enemyDieInWaveCount = 0;
  int enemyInWaveTotal = 0;
  Subscriptions subscriptions;
};
