/*
 * Helpers for putting characters on the stage: placing one from the pool, picking an offset,
 * waiting for room, and clearing the pools away again. They hold no state of their own; the limit
 * on live enemies comes from CreepsManager.
 */
#include "battle/spawning/placement.h"

#include "battle/spawning/creeps_manager.h"
#include "battle/units/character.h"
#include "data/theme_manager.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr float kRetryDelay = 1;

}  // namespace

Character& Placement::PlaceFacingBack(const Ref<Character>& prefab, Transform& parent, Vec3 localPosition) {
  Character& unit = ObjectPool::Spawn(prefab, parent, localPosition);
  unit.GetTransform().SetForward(-kForward);
  return unit;
}

Vec3 Placement::RandomOffset(float minDistance, float maxDistance) {
  // With 3 and 12, the disc's centre (0, 0) gives (3, 0, 3), and its edge point (1, 0) gives (12,
  // 0, 3).
  const Vec2 offset = Random::InsideUnitCircle() * (maxDistance - minDistance) + minDistance;
  return {offset.x, 0, offset.y};
}

// Returns at once if both conditions already hold, and otherwise checks them again every second.
Routine Placement::AwaitRoom() {
  while (!GameStateManager::IsIn(GameState::Play) || !CreepsManager::ValidToSpawning()) co_await Seconds(kRetryDelay);
}

Routine Placement::RemovePools(std::vector<Ref<Character>> prefabs) {
  // ThemedCreep::PrefabsOf can yield nulls, and the last loop dereferences each entry. The list is
  // taken by value, so it outlives the pause between the loops.
  std::erase(prefabs, nullptr);
  for (const Ref<Character>& prefab : prefabs) ObjectPool::RecycleAll(prefab);
  co_await NextFrame();
  for (const Ref<Character>& prefab : prefabs) ObjectPool::RemovePooledByName(prefab->Name());
}

std::vector<Ref<Transform>> Placement::ActivePoints(const std::vector<Ref<Transform>>& points) {
  std::vector<Ref<Transform>> active;
  std::ranges::copy_if(points, std::back_inserter(active),
                       [](const Ref<Transform>& point) { return point && point->Object().IsActive(); });
  return active;
}

Ref<Character> ThemedCreep::CreepPrefab() const { return ThemeManager::GetCreepPrefab(unitType); }
