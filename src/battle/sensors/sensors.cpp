/*
 * Trigger entries and exits become events here, filtered by whether the owner is alive or by the
 * game state. Weapon-sized sensors start with their collider off; `OnInitHandle` sizes it from the
 * owner's attack range, and it comes on in Play. The chase sensor also switches its own collider
 * off after a report and on again after a death.
 */
#include "battle/sensors/sensors.h"

#include "battle/spawning/creeps_manager.h"
#include "battle/units/character.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

using namespace engine;

void WeaponSensor::Describe(Fields& fields) {
  fields("character", character).Required();
  fields("coli", coli).Required();
}

void WeaponSensor::OnEnable() {
  subscriptions.ListenToStates(this, &WeaponSensor::OnGameStateChanged);
  subscriptions.Listen(EventID::OnInit, this, &WeaponSensor::OnInitHandle);
  coli->SetEnabled(false);
}

void WeaponSensor::OnDisable() {
  subscriptions.Clear();
  coli->SetEnabled(false);
}

void WeaponSensor::OnInitHandle(SceneObject& unit) {
  // The event names the unit that was initialised, and all but the sensor's own character are
  // ignored.
  if (&unit != &character->Object()) return;
  coli->radius = RadiusFor(character->GetAttackData().attackRange);
  // A unit initialised during Play is armed at once; an earlier one waits for the state change.
  coli->SetEnabled(GameStateManager::IsIn(GameState::Play));
}

void WeaponSensor::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current == GameState::Init || current == GameState::Ready) coli->SetEnabled(false);
  if (current == GameState::Play) coli->SetEnabled(true);
}

void InteractRadaAttack::Report(EventID event, Collider& other) {
  if (!character->IsDead()) PostEvent(event, MessageAttack{.attacker = character->Object(), .victim = other.Object()});
}

void InteractRadaChase::Describe(Fields& fields) {
  WeaponSensor::Describe(fields);
  fields("minRangeChase", minRangeChase);
}

void InteractRadaChase::OnEnable() {
  WeaponSensor::OnEnable();
  // Early, while the dead soldier is still its creep's target.
  subscriptions.Listen(EventID::OnDeath, this, &InteractRadaChase::OnDeathHandle, DispatcherType::Early);
}

void InteractRadaChase::OnTriggerEnter(Collider& other) {
  // A refused entry leaves the collider on, so a later one can still report.
  if (character->IsDead() || !CreepsManager::ValidToChasing()) return;
  coli->SetEnabled(false);
  PostEvent(EventID::OnEnemyChaseInRange, MessageEnemyChase{.target = other.Object(), .source = character->Object()});
}

void InteractRadaChase::OnDeathHandle(const MessageAttack& msg) {
  // A creep that is after somebody else keeps its radar as it is; only one with no target, or
  // whose target is the victim, is armed again.
  if (!character->IsDead() && (!character->target || character->target == msg.victim)) coli->SetEnabled(true);
}

void InteractRadaFlee::Describe(Fields& fields) { fields("controller", controller).Required(); }

void InteractRadaFlee::Report(EventID event, Collider& other) {
  if (!controller->IsDead()) PostEvent(event, MessageEnemyFlee{.target = other.Object(), .self = controller->Object()});
}

void InteractRadaTeamAttack::Report(EventID event, Collider& other) {
  if (!GameStateManager::IsIn(GameState::Play, GameState::Finishing, GameState::WaveInit)) return;
  // `attacker` stays null, as the report belongs to no single soldier.
  PostEvent(event, MessageAttack{.victim = other.Object()});
}
