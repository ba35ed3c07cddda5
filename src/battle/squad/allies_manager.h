#pragma once

#include <map>
#include <unordered_map>

#include "battle/messages.h"
#include "battle/unit_type.h"
#include "quillkit/subscriptions.h"

namespace engine {
class SphereCollider;
}
class AllyController;

// The player's squad. The joystick pushes an unseen centre over the navigation mesh; each soldier walks on its own to
// a slot in the rings around it, and a shared radar that trails the centre finds their targets.
class AlliesManager final : public engine::Component {
 public:
  static inline Static<Ref<AlliesManager>> instance;

  // The living soldiers, in squad order.
  static const std::vector<Ref<AllyController>>& Allies() { return instance->allies; }
  static int AllyCount() { return instance ? static_cast<int>(instance->allies.size()) : 0; }

  // The basic soldiers by level, and the specialists.
  std::vector<UnitType> allyTypes;
  std::vector<UnitType> allySpecialTypes;
  // The weapons of all those, once `DoInit` has run.
  std::vector<WeaponType> weaponTypes;

  Vec3 Centre() const { return agentsContainer->localPosition; }

  engine::Routine DoInit();
  engine::Routine DoDestroy();

  void SpawnAlly(Vec3 position, int level, int count);
  // Each specialist takes the place of a level-0 soldier while there is one.
  void SpawnSpecial(Vec3 position, WeaponType weaponType, int count);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnUpdate() override;

 private:
  void OnItemPickUpHandle(const MessageInteractItem& item);
  void OnUISkillSelectHandle(const MessageInteractItem& card);
  void OnDeathHandle(const MessageAttack& msg);
  void OnUIUpgradeSquadHandle(Payload);
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  void LoadTemplates();
  // The level of each soldier that the squad upgrade pays for, the highest first.
  static std::vector<int> StartingLevels();
  void Enlist(const Ref<AllyController>& prefab, Vec3 position);
  void Discharge(SceneObject& ally);
  void ForgetSquad();
  void Face(Vec3 direction);

  void ReorderTeam();
  void ReTargetAgent();
  engine::Routine DoResetRada();

  // The centre, and the parent of the slots.
  Ref<Transform> agentsContainer;
  Ref<Transform> alliesContainer;
  Ref<SceneObject> agentPointPrefab;
  Ref<Transform> radaEnemyTf;
  Ref<engine::SphereCollider> radaEnemyCol;
  float speed = 5;
  // The spacing of the rings.
  float radius = 2;
  float radaCheckInterval = 2;

  std::vector<Ref<AllyController>> allyPrefabs;
  std::vector<Ref<AllyController>> allySpecialPrefabs;
  std::map<WeaponType, Ref<AllyController>> allySpecialPrefabDic;
  // `allies[i]` walks to `agentPoints[i]`; the two come and go together.
  std::vector<Ref<AllyController>> allies;
  std::vector<Ref<SceneObject>> agentPoints;
  std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> allyAgentDic;
  // The gaps are closed the next time the squad moves.
  bool isReorder = false;
  int orderLevel = -1;
  double lastCheckRada = 0;
  Subscriptions subscriptions;
};
