/*
 * Builds one snapshot of the arena from the live scenes. Glance fixes the squad's centre first,
 * because the squad's radius and the nearest points of ambush triggers are measured from it. It
 * then walks the object tree of each loaded scene and of the lasting scene, and sorts components
 * by their dynamic type into the lists of one BattleSight, which is handed down by reference.
 * Nothing is kept between calls.
 */
#include "playtest/bots/battle_sight.h"

#include <algorithm>

#include "battle/items/chest_controller.h"
#include "battle/items/interact_ally.h"
#include "battle/items/interact_cash.h"
#include "battle/spawning/creep_zone.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/units/bonus_controller.h"
#include "battle/units/creep_controller.h"
#include "battle/weapons/bullet_damage.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Stragglers do not count towards the squad's width.
constexpr float kBodyShare = 0.8f;
constexpr float kMiddleShare = 0.5f;

// Takes a copy, since nth_element reorders it. The index is cut down, not rounded: of 10 values, a
// share of 0.8 gives 7.2, hence index 7, the eighth smallest. There must be at least one value, as
// size() - 1 is unsigned.
float Quantile(std::vector<float> values, float share) {
  const auto nth = values.begin() + static_cast<int>(share * static_cast<float>(values.size() - 1));
  std::ranges::nth_element(values, nth);
  return *nth;
}

Vec3 NearestPointOf(const Shape& volume, Vec3 from) {
  if (!volume.isBox) return Flat(volume.center);
  // Well inside, so that getting there trips it.
  const Vec3 core = volume.halfSize / 2.0f;
  // Clamping works along the box's own axes, so the point is turned into them and back. With half
  // sizes of 4, 1 and 2, a squad 10 out along the first axis is sent to 2 on it.
  const Vec3 local = glm::inverse(volume.rotation) * (from - volume.center);
  return Flat(volume.center + volume.rotation * glm::clamp(local, -core, core));
}

void NoteSquad(BattleSight& sight) {
  std::vector<float> distances;
  std::vector<float> reaches;
  for (const Ref<AllyController>& ally : AlliesManager::Allies()) {
    distances.push_back(Length(ally->FlatOffsetTo(sight.centre)));
    reaches.push_back(ally->GetAttackData().attackRange);
    sight.isShooting = sight.isShooting || ally->target;
  }
  sight.squadRadius = Quantile(distances, kBodyShare);
  sight.squadReach = Quantile(reaches, kMiddleShare);
}

// Any unit on the enemy layer that is neither a creep nor a bonus target counts as a chest.
void NoteUnit(const Unit& unit, BattleSight& sight) {
  // The dead and the sleeping are on another layer.
  if (unit.Object().layer != Layer::Named(Character::ENEMY_LAYER)) return;
  const Vec3 position = Flat(unit.Position());
  if (const auto* creep = dynamic_cast<const CreepController*>(&unit)) {
    const AttackData& weapon = creep->GetAttackData();
    sight.fighters.push_back(
        {position, creep->GetComponent<NavMeshAgent>()->Velocity(), weapon.attackRange, !weapon.IsFire()});
  } else {
    (dynamic_cast<const BonusController*>(&unit) ? sight.runners : sight.chests).push_back(position);
  }
}

void Note(const Component& component, BattleSight& sight) {
  const auto place = [&] { return Flat(component.GetTransform().Position()); };
  if (const auto* unit = dynamic_cast<const Unit*>(&component)) {
    NoteUnit(*unit, sight);
  } else if (dynamic_cast<const InteractAlly*>(&component)) {
    sight.recruits.push_back(place());
  } else if (dynamic_cast<const InteractCash*>(&component)) {
    // Cash counts only while its collider is enabled.
    if (component.GetComponent<BoxCollider>()->IsEnabled()) sight.coins.push_back(place());
  } else if (const auto* trigger = dynamic_cast<const SquadTrigger*>(&component)) {
    if (trigger->Volume().IsEnabled())
      sight.ambushes.push_back(NearestPointOf(trigger->Volume().WorldShape(), sight.centre));
  } else if (const auto* shell = dynamic_cast<const DamageAOE*>(&component)) {
    const auto mark = shell->ComingBlast();
    // Only blasts from the enemy's bullet layer are marked.
    if (mark && shell->Object().layer == Layer::Named("EnemyBullet"))
      sight.blasts.push_back({Flat(mark->position), mark->size});
  }
}

void Survey(const SceneObject& object, BattleSight& sight) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.IsActive() || object.layer == Layer::Named("UI")) return;
  for (const auto& component : object.Components()) Note(*component, sight);
  // Nothing of interest hangs on a unit's bones.
  if (object.GetComponent<Unit>()) return;
  for (const Ref<Transform>& child : object.GetTransform().Children()) Survey(child->Object(), sight);
}

void Survey(const Scene& scene, BattleSight& sight) {
  for (const SceneObject* root : scene.roots) Survey(*root, sight);
}

}  // namespace

BattleSight BattleSight::Glance() {
  BattleSight sight;
  // Without allies there is no centre to measure from, so the sight stays at its defaults, with
  // every list empty.
  if (AlliesManager::AllyCount() == 0) return sight;
  sight.centre = Flat(AlliesManager::instance->Centre());
  NoteSquad(sight);
  for (const auto& scene : World::Get().loadedScenes) Survey(*scene, sight);
  Survey(World::Get().lastingScene, sight);
  return sight;
}
