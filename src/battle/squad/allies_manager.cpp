/*
 * Keeps the squad in step across two lists and a map: allies[i] walks to the slot agentPoints[i],
 * and allyAgentDic leads from a soldier's object to that slot. Enlist and Discharge change all
 * three together, and ForgetSquad empties them. While there is movement input, each update shifts
 * the slots' container over the nav mesh, closes gaps in the formation and sends the soldiers
 * after their slots. Pickups, cards, upgrades and deaths arrive as events. DoInit has to load the
 * templates before anything can be spawned.
 */
#include "battle/squad/allies_manager.h"

#include "battle/buffs/buff_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/squad/formation.h"
#include "data/data_manager.h"
#include "data/theme_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "match/input_manager.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kSmallPool = 5;
constexpr int kRecruitPool = 10;
constexpr float kStepSearchRadius = 3;
constexpr float kRadarFollowRate = 10;

}  // namespace

void AlliesManager::Describe(Fields& fields) {
  fields("agentsContainer", agentsContainer).Required();
  fields("alliesContainer", alliesContainer).Required();
  fields("agentPointPrefab", agentPointPrefab).Required();
  fields("radaEnemyTf", radaEnemyTf).Required();
  fields("radaEnemyCol", radaEnemyCol).Required();
  fields("allyTypes", allyTypes).Required();
  fields("allySpecialTypes", allySpecialTypes);
  fields("speed", speed);
  fields("radius", radius);
  fields("radaCheckInterval", radaCheckInterval);
}

void AlliesManager::OnEnable() {
  subscriptions.Listen(EventID::OnItemPickUp, this, &AlliesManager::OnItemPickUpHandle);
  subscriptions.Listen(EventID::OnUISkillSelect, this, &AlliesManager::OnUISkillSelectHandle);
  subscriptions.Listen(EventID::OnDeath, this, &AlliesManager::OnDeathHandle);
  subscriptions.Listen(EventID::OnUIUpgradeSquad, this, &AlliesManager::OnUIUpgradeSquadHandle);
  subscriptions.ListenToStates(this, &AlliesManager::OnGameStateChanged);
  // Catches up with a state entered before this component was listening.
  OnGameStateChanged(GameStateManager::CurrentState(), GameStateManager::LastState(), {});
}

Routine AlliesManager::DoInit() {
  if (!agentsContainer) co_return;
  LoadTemplates();
  const std::vector<int> levels = StartingLevels();
  ObjectPool::CreatePool(agentPointPrefab, kSmallPool);
  ObjectPool::CreatePool(allyPrefabs.at(0), kRecruitPool);
  for (const Ref<AllyController>& special : allySpecialPrefabs) ObjectPool::CreatePool(special, kSmallPool);
  // The higher levels get pools of just the size the starting squad needs. Level 0 has a larger
  // one above, because pickups and upgrades add soldiers of that level during the battle.
  for (int level = 1; level < Formation::kLevels; ++level) {
    ObjectPool::CreatePool(allyPrefabs.at(level), static_cast<int>(std::ranges::count(levels, level)));
  }
  // One soldier per frame spreads the cost of building the squad.
  for (const int level : levels) {
    SpawnAlly(Centre(), level, 1);
    co_await NextFrame();
  }
}

void AlliesManager::LoadTemplates() {
  // `resolve` appends to this list in both of its calls, so it has to be emptied once beforehand.
  // It ends up with the regular weapons followed by the special ones, repeats included.
  weaponTypes.clear();
  const auto resolve = [this](const std::vector<UnitType>& types) {
    std::vector<Ref<AllyController>> prefabs;
    for (const UnitType type : types) {
      prefabs.push_back(ThemeManager::GetAllyPrefab(type));
      weaponTypes.push_back(prefabs.back()->GetAttackData().weaponType);
    }
    return prefabs;
  };
  allyPrefabs = resolve(allyTypes);
  allySpecialPrefabs = resolve(allySpecialTypes);
  // Specials are looked up by weapon later on. If two share a weapon, the later one in the list
  // wins.
  for (const Ref<AllyController>& special : allySpecialPrefabs)
    allySpecialPrefabDic[special->GetAttackData().weaponType] = special;
}

std::vector<int> AlliesManager::StartingLevels() {
  const auto counts =
      Formation::SoldiersByLevel(DataManager::UserData()->UpgradeSquad(), DataManager::GameConfig().AllyPerLevel());
  std::vector<int> levels;
  // Highest level first: two soldiers of level 0 and one of level 1 give 1, 0, 0, so the strongest
  // take the first slots.
  for (int level = Formation::kLevels - 1; level >= 0; --level) levels.insert(levels.end(), counts[level], level);
  return levels;
}

Routine AlliesManager::DoDestroy() {
  ObjectPool::RecycleAll(agentPointPrefab);
  ForgetSquad();
  for (const auto* prefabs : {&allyPrefabs, &allySpecialPrefabs}) {
    // Recycling goes by template, so it does not need the lists that were just emptied.
    for (const Ref<AllyController>& prefab : *prefabs) ObjectPool::RecycleAll(prefab);
  }
  co_await NextFrame();
}

void AlliesManager::SpawnAlly(Vec3 position, int level, int count) {
  // A full squad ignores the call without a message, whereas an unknown level is logged.
  if (std::ssize(agentPoints) >= Formation::sumOfChildren) return;
  if (level < 0 || level >= std::ssize(allyPrefabs)) return Log::Error("ally level ${0} is not exist!!", level);
  for (int i = 0; i < count; ++i) Enlist(allyPrefabs[level], position);
  ReorderTeam();
  ReTargetAgent();
}

void AlliesManager::SpawnSpecial(Vec3 position, WeaponType weaponType, int count) {
  const auto special = allySpecialPrefabDic.find(weaponType);
  if (special == allySpecialPrefabDic.end()) return Log::Error("Ally '${0}' is not exist!!", NameOf(weaponType));
  // A recruit is a soldier whose name contains that of the level 0 template.
  const auto isRecruit = [this](const Ref<AllyController>& ally) {
    return Contains(ally->Name(), allyPrefabs[0]->Name());
  };
  for (int i = 0; i < count; ++i) {
    // Each special takes the place of a recruit while there is one, and otherwise enlarges the
    // squad. Five soldiers with one recruit among them become six after two specials.
    if (const auto recruit = std::ranges::find_if(allies, isRecruit); recruit != allies.end()) {
      // The object is fetched before Discharge, which erases from `allies` and so invalidates the
      // iterator.
      SceneObject& replaced = (*recruit)->Object();
      Discharge(replaced);
      ObjectPool::Recycle(replaced);
    }
    Enlist(special->second, position);
  }
  ReorderTeam();
  ReTargetAgent();
}

void AlliesManager::Enlist(const Ref<AllyController>& prefab, Vec3 position) {
  SceneObject& slot = ObjectPool::Spawn(agentPointPrefab, agentsContainer);
  AllyController& ally = ObjectPool::Spawn(prefab, alliesContainer, position);
  ally.Init();
  ally.manager = this;
  // Both lists grow at the end together, which gives the soldier and the slot the same index.
  agentPoints.emplace_back(slot);
  allies.emplace_back(ally);
  allyAgentDic[ally.Object()] = slot;
}

void AlliesManager::Discharge(SceneObject& ally) {
  // The soldier must be in the map, because an empty node has no mapped value. OnDeathHandle
  // checks this first, and SpawnSpecial passes only a soldier found in `allies`.
  const Ref<SceneObject> slot = allyAgentDic.extract(ally).mapped();
  const auto place = std::ranges::find(agentPoints, slot);
  // The slot's index is also the soldier's. This erase has to come first, since erasing the slot
  // invalidates `place`.
  allies.erase(allies.begin() + (place - agentPoints.begin()));
  agentPoints.erase(place);
  ObjectPool::Recycle(slot);
  // The gap is closed by the next update with movement, so several deaths in between cost one new
  // layout.
  isReorder = true;
}

// Drops the references only; recycling the objects is up to the callers.
void AlliesManager::ForgetSquad() {
  agentPoints.clear();
  allies.clear();
  allyAgentDic.clear();
}

void AlliesManager::Face(Vec3 direction) {
  for (const Ref<AllyController>& ally : allies) ally->forward = direction;
}

void AlliesManager::OnUpdate() {
  // While the player gives no direction, the slots, the pending reorder and the radar check all
  // wait.
  if (!GameStateManager::IsIn(GameState::Play, GameState::Finishing) || !InputManager::IsMoving()) return;
  const Vec3 candidate = agentsContainer->Position() + Normalized(InputManager::Director()) * speed * Time::Delta();
  // The step is moved to a walkable point near the candidate. If there is none within reach, the
  // container stays where it is.
  if (const auto reached = NavMesh::SamplePosition(candidate, kStepSearchRadius))
    agentsContainer->SetPosition(*reached);
  if (std::exchange(isReorder, false)) ReorderTeam();
  ReTargetAgent();
}

void AlliesManager::ReorderTeam() {
  const int slots = static_cast<int>(agentPoints.size());
  const std::vector<Vec3> positions = Formation::SlotPositions(slots, radius);
  for (std::size_t i = 0; i < positions.size(); ++i) agentPoints[i]->GetTransform().localPosition = positions[i];

  const int level = Formation::RingLevel(slots);
  const int lastLevel = std::exchange(orderLevel, level);
  if (level == lastLevel || level <= 1) return;
  // The radar changes by one `radius` per ring. Level 0 counts as 1 here, so going from 0 to 3
  // adds two, just as going from 1 to 3 does.
  radaEnemyCol->radius += radius * static_cast<float>(level - std::max(lastLevel, 1));
  PostEvent(EventID::OnRangeUp, float{radaEnemyCol->radius});
}

void AlliesManager::ReTargetAgent() {
  radaEnemyTf->SetPosition(
      Lerp(radaEnemyTf->Position(), agentsContainer->Position(), Clamp01(Time::Delta() * kRadarFollowRate)));
  std::size_t idle = 0;
  for (std::size_t i = 0; i < allies.size(); ++i) {
    // A soldier without a target counts as idle, which decides below whether the radar is
    // restarted.
    if (!allies[i]->target) ++idle;
    allies[i]->GoToPoint(agentPoints[i]->GetTransform().Position());
  }
  if (Time::Now() - lastCheckRada <= radaCheckInterval) return;
  lastCheckRada = Time::Now();
  // At least half must be idle: of 5 soldiers, 3 are enough (6 >= 5) and 2 are not (4 < 5).
  if (2 * idle >= allies.size()) StartRoutine(DoResetRada());
}

// Switched on again, the radar reports every enemy inside it anew, and so idle soldiers pick up targets.
Routine AlliesManager::DoResetRada() {
  radaEnemyCol->SetEnabled(false);
  // The collider has to stay off for a frame; switched off and on within the same one, the change
  // could pass unnoticed.
  co_await NextFrame();
  radaEnemyCol->SetEnabled(true);
}

void AlliesManager::OnUIUpgradeSquadHandle(Payload) {
  // With 3 soldiers per level, an upgrade count of 6 completes a set (6 % 3 is 0), and the squad
  // is built again from the saved count. A count of 7 just adds one soldier of level 0.
  const bool isMerge = DataManager::UserData()->UpgradeSquad() % DataManager::GameConfig().AllyPerLevel() == 0;
  if (isMerge) {
    // Slots and soldiers go back to their pools while the lists still know them.
    for (const Ref<SceneObject>& slot : agentPoints) ObjectPool::Recycle(slot);
    for (const Ref<AllyController>& ally : allies) ObjectPool::Recycle(ally);
    ForgetSquad();
    if (!agentsContainer) return;
    // The levels come from the saved upgrades alone, so specials gained during the battle are not
    // brought back.
    for (const int level : StartingLevels()) SpawnAlly(Centre(), level, 1);
  } else {
    SpawnAlly(Centre(), 0, 1);
  }
  Face(kForward);
}

void AlliesManager::OnItemPickUpHandle(const MessageInteractItem& item) {
  if (item.interactType != InteractType::Weapon) return;
  // An item without a source object puts its soldiers at the squad's centre.
  const Vec3 position = item.source ? item.source->GetTransform().Position() : Centre();
  const int repetitions = BuffManager::IsActive(EventID::OnUIJoinX2)
                              ? std::min(DataManager::GameConfig().AllyAtBuff(), Formation::sumOfChildren)
                              : 1;
  for (int i = 0; i < repetitions; ++i) {
    // The pistol stands for the basic soldier of level 0; other weapons are looked up among the
    // specials.
    if (item.weaponType == WeaponType::Pistol) {
      SpawnAlly(position, 0, item.value);
    } else {
      SpawnSpecial(position, item.weaponType, item.value);
    }
    // The squad may fill up partway, and the remaining repetitions are then dropped.
    if (AllyCount() >= Formation::sumOfChildren) return;
  }
}

void AlliesManager::OnUISkillSelectHandle(const MessageInteractItem& card) {
  switch (card.interactType) {
    case InteractType::Cash:
      // On the result screen the tally has been paid out, and the card pays the wallet itself.
      if (GameStateManager::IsIn(GameState::Complete, GameState::GameOver)) return;
      // The cash is passed on as if picked up at the squad's position. This class hears the event
      // too, but OnItemPickUpHandle ignores anything that is not a weapon, so it does not go round
      // in circles.
      return PostEvent(EventID::OnItemPickUp, MessageInteractItem{.interactType = InteractType::Cash,
                                                                  .source = agentsContainer->Object(),
                                                                  .value = card.value,
                                                                  .position = agentsContainer->Position()});
    case InteractType::Weapon:
      return SpawnSpecial(Centre(), card.weaponType, 1);
    case InteractType::Buff:
      // The buff type is itself an event id, so it serves as both the event and its payload.
      return PostEvent(card.buffType, card.buffType);
  }
}

void AlliesManager::OnDeathHandle(const MessageAttack& msg) {
  // Deaths of enemies and others arrive here too, and Discharge may only be given a member of the
  // squad.
  if (!allyAgentDic.contains(msg.victim)) return;
  msg.victim->GetTransform().SetParent(nullptr);
  Discharge(*msg.victim);
  // A win that has counted stands, though the squad falls after it.
  if (allies.empty() && !GameStateManager::IsIn(GameState::WaitComplete, GameState::Complete))
    GameStateManager::WaitGameOver();
}

void AlliesManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current == GameState::WaitComplete) Face(-kForward);
  if (current == GameState::Idle) Face(kForward);
  // Starts the interval afresh, so the first radar restart comes no sooner than one full interval
  // into the battle.
  if (current == GameState::Ready) lastCheckRada = Time::Now();
}
