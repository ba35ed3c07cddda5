/*
 * Runs each buff from request to end. A posted buff id reaches `DoActive`, which restarts the
 * item; `OnLateUpdate` then advances it until its time is up and the end is posted. The lookup map
 * points into `buffes`, so that list must not be resized after `OnStart`.
 */
#include "battle/buffs/buff_manager.h"

#include "engine/content/fields.h"

using namespace engine;

void BuffItem::Describe(Fields& fields) {
  fields("eventOn", eventOn).Required();
  fields("totalTime", totalTime);
}

void BuffItem::Active() {
  elapsed = 0;
  // The state is set before posting, so a listener that asks `IsActive` gets the new answer.
  active = true;
  PostEvent(EventID::OnBuffActive, MessageBuff{eventOn});
}

void BuffItem::Deactive() {
  elapsed = 0;
  active = false;
  PostEvent(EventID::OnBuffDeActive, MessageBuff{eventOn});
}

void BuffItem::DoUpdate(float dt) {
  // Checked before posting, so the reported share stays below 1, and a `totalTime` of 0 ends here
  // before the division. With 10 s in total, 9.99 s elapsed and a step of 0.02 s, this update
  // reports 0.999 and the next one ends the buff.
  if (elapsed >= totalTime) return Deactive();
  PostEvent(EventID::OnBuffUpdate, MessageBuff{eventOn, elapsed / totalTime, elapsed, totalTime});
  elapsed += dt;
}

void BuffManager::Describe(Fields& fields) {
  fields("playerTag", playerTag);
  fields("reduceTimeWhenDamaged", reduceTimeWhenDamaged);
  fields("buffes", buffes);
}

void BuffManager::OnEnable() {
  for (const BuffItem& buff : buffes) subscriptions.Listen(buff.eventOn, this, &BuffManager::OnBuffRequestedHandle);
  subscriptions.Listen(EventID::OnTakeDamage, this, &BuffManager::OnTakeDamageHandle);
  subscriptions.ListenToStates(this, &BuffManager::OnGameStateChanged);
}

void BuffManager::OnStart() {
  for (BuffItem& buff : buffes) {
    if (!DicBuffesByEventID.emplace(buff.eventOn, &buff).second)
      throw std::runtime_error("the buff " + NameOf(buff.eventOn) + " is listed twice");
  }
}

BuffItem* BuffManager::Find(EventID buff) {
  if (!instance) return nullptr;
  const auto found = instance->DicBuffesByEventID.find(buff);
  return found == instance->DicBuffesByEventID.end() ? nullptr : found->second;
}

bool BuffManager::IsActive(EventID buff) {
  const BuffItem* item = Find(buff);
  return item && item->active;
}

void BuffManager::DoActive(EventID buff) {
  BuffItem* item = Find(buff);
  if (!item) throw std::runtime_error(fmt::format("Cannot found buff '{0}'", NameOf(buff)));
  item->Active();
}

void BuffManager::OnLateUpdate() {
  if (!GameStateManager::IsIn(GameState::Play)) return;
  for (BuffItem& buff : buffes) {
    if (buff.active) buff.DoUpdate(Time::Delta());
  }
}

void BuffManager::OnTakeDamageHandle(const MessageAttack& msg) {
  if (!msg.IsVictimTagged(playerTag)) return;
  BuffItem* shieldBuff = Find(EventID::OnUIShield);
  // This only moves the clock: 9 s of 10 become 11, and the next `DoUpdate` ends the shield.
  // Blocked hits count too, as `HealthController` posts them as well.
  if (shieldBuff && shieldBuff->active) shieldBuff->Reduce(reduceTimeWhenDamaged);
}

void BuffManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current != GameState::Idle && current != GameState::WaitGameOver && current != GameState::WaitComplete) return;
  // Inactive buffs post their end too, so listeners must accept an end without a start.
  for (BuffItem& buff : buffes) buff.Deactive();
}
