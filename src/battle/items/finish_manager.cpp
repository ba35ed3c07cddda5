/*
 * Pays coins for hits and deaths, and runs the last phase of a stage. Messages drive it while it
 * is enabled: entering Finishing spawns a bonus target, whose death sets `finished`, and
 * `OnUpdate` then counts `elapsed` up to `timeToFinish` before it asks for WaitComplete. Entering
 * Ready clears that shared state for the next stage.
 */
#include "battle/items/finish_manager.h"

#include "battle/items/interact_cash.h"
#include "battle/units/bonus_controller.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "match/game_mode_manager.h"
#include "match/game_statistics_manager.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kBonusPoolSize = 5;
constexpr int kCoinPoolSize = 20;
constexpr float kDropHeight = 3;
constexpr float kTossSpeed = 7;
constexpr float kHealthPerCoin = 10;

float RandomDrift() { return static_cast<float>(Random::Range(-2, 3)); }

}  // namespace

void FinishManager::Describe(Fields& fields) {
  fields("bonusPrefabs", bonusPrefabs);
  fields("cashPrefab", cashPrefab).Required();
  fields("cashTotal", cashTotal);
  fields("timeToFinish", timeToFinish);
  fields("enemyTag", enemyTag);
}

void FinishManager::OnCreate() {
  for (const Ref<BonusController>& prefab : bonusPrefabs) ObjectPool::CreatePool(prefab, kBonusPoolSize);
  ObjectPool::CreatePool(cashPrefab, kCoinPoolSize);
}

void FinishManager::OnEnable() {
  subscriptions.Listen(EventID::OnDeath, this, &FinishManager::OnDeathHandle);
  subscriptions.Listen(EventID::OnItemPickUp, this, &FinishManager::OnItemPickUpHandle);
  subscriptions.Listen(EventID::OnTakeDamage, this, &FinishManager::OnTakeDamageHandle);
  subscriptions.ListenToStates(this, &FinishManager::OnGameStateChanged);
}

void FinishManager::SpawnCash(Vec3 position) {
  // The spawn position is local to this transform, so the world point three units above the given
  // one is converted first.
  const Vec3 start = GetTransform().InverseTransformPoint(position + kUp * kDropHeight);
  ObjectPool::Spawn(cashPrefab, GetTransform(), start).DoInit({RandomDrift(), kTossSpeed, RandomDrift()});
}

void FinishManager::OnTakeDamageHandle(const MessageAttack& msg) {
  if (msg.bonusCash) SpawnCash(msg.victim->GetTransform().Position());
}

void FinishManager::OnDeathHandle(const MessageAttack& msg) {
  if (msg.victim == bonusGO) finished = true;
  for (int coins = CoinsForDeath(msg); coins > 0; --coins)
    SpawnCash(msg.victim->GetTransform().Position() + Random::InsideUnitSphere());
}

// The order of the checks matters: the last target pays `cashTotal` whatever its tag or health. A
// tagged victim with `bonusCash` pays by health, rounded up, so 45 gives ceil(4.5) = 5 coins;
// other tagged enemies drop one coin at the configured chance.
int FinishManager::CoinsForDeath(const MessageAttack& msg) const {
  if (msg.victim == bonusGO) return cashTotal;
  if (!msg.IsVictimTagged(enemyTag)) return 0;
  if (msg.bonusCash) return Saturate(std::ceil(msg.victimHealth / kHealthPerCoin));
  return Random::Value() < DataManager::GameConfig().CoinRatePerKill() ? 1 : 0;
}

void FinishManager::OnItemPickUpHandle(const MessageInteractItem& item) {
  // The sum stops at the largest int instead of wrapping round.
  if (item.interactType == InteractType::Cash)
    GameStatisticsManager::coinEarn = SaturatingAdd<int>(GameStatisticsManager::coinEarn, item.value);
}

void FinishManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current == GameState::Finishing) BeginFinishing();
  if (current != GameState::Ready) return;
  bonusGO = nullptr;
  elapsed = 0;
  finished = false;
}

void FinishManager::BeginFinishing() {
  // A bonus stage gets no extra target and asks for completion at once, so `bonusGO` stays null.
  if (GameModeManager::GameMode() == StageMode::Bonus) return GameStateManager::WaitComplete();
  BonusController& bonus = ObjectPool::Spawn(Random::Pick(bonusPrefabs), GetTransform());
  bonus.Init();
  bonusGO = bonus.Object();
}

void FinishManager::OnUpdate() {
  if (!finished || !GameStateManager::IsIn(GameState::Finishing)) return;
  if (elapsed >= timeToFinish) GameStateManager::WaitComplete();
  elapsed += Time::Delta();
}
