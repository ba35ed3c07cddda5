/*
 * Builds the scene of each stage in the catalog without running it, and checks that the stage can
 * be won. CheckStages gathers the stages and makes a StageCheck for each, whose Run goes through
 * the rig, the items and the three sources of enemies, and adds up how many they give. Unit types
 * are looked up in every theme of the first scene. Points and triggers are tested for a way from
 * the squad's centre, over a navigation mesh that is baked once per stage.
 */
#include "app/content_rules/rules.h"
#include "battle/items/chest_controller.h"
#include "battle/items/finish_manager.h"
#include "battle/spawning/characters_container.h"
#include "battle/spawning/creep_wave.h"
#include "battle/spawning/creep_zone.h"
#include "battle/spawning/creeps_manager.h"
#include "battle/spawning/pickup_spawners.h"
#include "battle/squad/allies_manager.h"
#include "battle/squad/ally_controller.h"
#include "battle/squad/formation.h"
#include "data/stage_group_asset.h"
#include "data/theme_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "match/game_mode_manager.h"

using namespace engine;

namespace {

constexpr const char* kStageCatalog = "catalogs/stages.json";
// How far off the navigation mesh a point may lie.
constexpr float kTolerance = 0.5f;
constexpr float kSoldierRadius = 0.5f;

// Checks one stage. The constructor already throws if the scene does not load or lacks one of the
// managers it needs, so an object that exists has them all. It keeps references to the stage, the
// themes and the fault list, which must outlive it.
class StageCheck {
 public:
  StageCheck(const StageData& stage, const ThemeManager& themes, Problems& problems)
      : stage(stage),
        themes(themes),
        problems(problems),
        scene(stage.id),
        squad(scene.Only<AlliesManager>("AlliesManager")),
        enemies(scene.Only<CreepsManager>("CreepsManager")),
        mesh(scene.Only<NavMeshSurface>("NavMeshSurface").Bake()) {}

  void Run() {
    CheckRig();
    CheckItems();
    // Kept apart from the sum, because zones and containers do not make up for a missing wave in
    // an endless stage.
    const int inWaves = CheckWaves();
    const int counted = inWaves + CheckZones() + CheckContainers();
    if (stage.mode == StageMode::Endless && inWaves == 0) problems.Add(scene.file, "an endless stage needs a wave");
    if (counted == 0) problems.Add(scene.file, "counts no enemy or target");
  }

 private:
  void CheckRig() {
    // Called only for its exception, which ends the check of this stage unless there is exactly
    // one.
    scene.Only<FinishManager>("FinishManager");
    const StageMode mode = scene.Only<GameModeManager>("GameModeManager").gameMode;
    if (mode != stage.mode) {
      problems.Add(scene.file, "its gameMode is {}, and the catalog's mode {}", NameOf(mode), NameOf(stage.mode));
    }
    if (std::ssize(squad.allyTypes) < Formation::kLevels) {
      problems.Add(scene.Where(squad), "allyTypes needs {} levels", Formation::kLevels);
    }
    // Ordinary and special allies are both looked up among the theme's allyPrefabs.
    for (const UnitType kind : squad.allyTypes) CheckKind(squad, kind, &ThemeData::allyPrefabs);
    for (const UnitType kind : squad.allySpecialTypes) CheckKind(squad, kind, &ThemeData::allyPrefabs);
  }

  void CheckItems() {
    for (const Ref<ChestController>& chest : scene.All<ChestController>()) {
      if (chest->Object().tag == kEnemyTag)
        problems.Add(scene.Where(*chest), "a chest must not be tagged '{}'", kEnemyTag);
    }
    for (const Ref<IntervalSpawner>& spawner : scene.All<IntervalSpawner>()) CheckPickup(*spawner, spawner->unitType);
    for (const Ref<UnitsContainer>& container : scene.All<UnitsContainer>()) {
      CheckPickup(*container, container->unitType);
      CheckPoints(Placement::ActivePoints(container->spawnPoints));
    }
  }

  // These three return how many enemies they add to the stage's count.
  int CheckWaves() {
    // Sums saturate, so absurdly large counts stop at the limit instead of overflowing into a
    // negative total.
    int total = 0;
    const std::vector<Ref<CreepWave>> waves = Managed<CreepWave>();
    for (const Ref<CreepWave>& wave : waves) {
      int creeps = 0;
      for (const WaveData& entry : wave->waveDatas) {
        CheckKind(*wave, entry.unitType, &ThemeData::creepPrefabs);
        if (entry.creepCount < 0) problems.Add(scene.Where(*wave), "a creepCount is negative");
        // A negative count is reported and still added: entries of 3 and -5 make -2, so the wave
        // is also reported as empty.
        creeps = SaturatingAdd(creeps, entry.creepCount);
      }
      if (creeps <= 0) problems.Add(scene.Where(*wave), "the wave holds no creep");
      total = SaturatingAdd(total, creeps);

      // The next wave is found by its place among its siblings.
      const Transform* parent = wave->GetTransform().Parent();
      // Each wave must have the same parent as the first, and that parent as many children as
      // there are waves. Three waves beside one other object make 4 children against 3, which is a
      // fault. A wave with no parent is one too.
      if (parent != waves.front()->GetTransform().Parent() || !parent || parent->ChildCount() != std::ssize(waves)) {
        problems.Add(scene.file, "the waves must be the only children of one parent");
      }
      // A wave has no list of points here, so its own position must be within reach.
      CheckPoints({wave->GetTransform()});
    }
    return total;
  }

  int CheckZones() {
    int total = 0;
    for (const Ref<CreepZone>& zone : Managed<CreepZone>()) {
      CheckTrigger(*zone);
      for (const ZoneData& entry : zone->zoneDatas) {
        CheckKind(*zone, entry.unitType, &ThemeData::creepPrefabs);
        CheckSpawnPoints(*zone, entry.creepPos);
      }
      total += zone->TotalOfCreeps();
    }
    return total;
  }

  int CheckContainers() {
    int total = 0;
    const std::vector<Ref<InteractZoneSpawn>> triggers = scene.All<InteractZoneSpawn>();
    // Every trigger is tested, whether or not it wakes a container.
    for (const Ref<InteractZoneSpawn>& trigger : triggers) CheckTrigger(*trigger);
    for (const Ref<CharactersContainer>& container : Managed<CharactersContainer>()) {
      const auto wakesIt = [&](const Ref<InteractZoneSpawn>& trigger) {
        // An inactive trigger does not count, nor does one that names another object.
        return trigger->Object().IsActive() && trigger->zone == container->Object();
      };
      if (std::ranges::none_of(triggers, wakesIt))
        problems.Add(scene.Where(*container), "the container has no trigger");
      const std::vector<Ref<Transform>> points = Placement::ActivePoints(container->spawnPoints);
      CheckSpawnPoints(*container, points);
      // Each active spawn point counts as one enemy.
      total += static_cast<int>(points.size());
    }
    return total;
  }

  // Those that the creep manager will find.
  template <class T>
  std::vector<Ref<T>> Managed() {
    // Searches the whole scene to report the groups outside the manager, but returns only those
    // below it, so the others add nothing to the count.
    for (const Ref<T>& group : scene.All<T>()) {
      if (group->Object().template GetComponentInParent<CreepsManager>()) continue;
      problems.Add(scene.Where(*group), "is not counted unless it lies below the CreepsManager");
    }
    return enemies.Object().GetComponentsInChildren<T>();
  }

  // `prefabs` picks which list of the theme to search, the allies' or the creeps'. Empty entries
  // are skipped, and each theme without the kind is a fault of its own.
  template <class T>
  void CheckKind(const Component& user, UnitType kind, std::vector<Ref<T>> ThemeData::*prefabs) {
    for (const ThemeData& theme : themes.themes) {
      const auto isOfKind = [kind](const Ref<T>& prefab) { return prefab && prefab->unitType == kind; };
      if (std::ranges::any_of(theme.*prefabs, isOfKind)) continue;
      problems.Add(scene.Where(user), "{} does not resolve in the theme {}", NameOf(kind), NameOf(theme.themeType));
    }
  }

  void CheckPickup(const Component& spawner, UnitType kind) {
    if (kind == UnitType::Pickup_Ally || kind == UnitType::Pickup_Ally_Special) return;
    problems.Add(scene.Where(spawner), "{} is no pickup", NameOf(kind));
  }

  // A creep takes its point's local position, so the point has to count from the same parent.
  void CheckSpawnPoints(const Component& group, const std::vector<Ref<Transform>>& points) {
    for (const Ref<Transform>& point : points) {
      // Empty entries are passed over here and in CheckPoints.
      if (!point || point->Parent() == &group.GetTransform()) continue;
      problems.Add(scene.Where(*point), "a spawn point must be a child of '{}'", group.Name());
    }
    CheckPoints(points);
  }

  void CheckPoints(const std::vector<Ref<Transform>>& points) {
    for (const Ref<Transform>& point : points) {
      if (point && !CanReach(point->Position())) problems.Add(scene.Where(*point), "the point cannot be reached");
    }
  }

  void CheckTrigger(const SquadTrigger& trigger) {
    const Collider& volume = trigger.Volume();
    // Without such a collider the squad could not set it off, so its place is not looked at.
    if (!volume.IsTrigger() || !LayerMask::Meeting(volume.Object().layer).Has(Layer::Named("Player"))) {
      return problems.Add(scene.Where(trigger), "needs a trigger collider on a layer that meets 'Player'");
    }
    const Shape shape = volume.WorldShape();
    // Looks no farther than a soldier could stand and still touch the volume. Extents of (3, 0, 4)
    // have length 5, so the search goes out to 5 + 0.5 = 5.5.
    const std::optional<Vec3> nearest = mesh->Nearest(Flat(shape.center), Length(shape.Extents()) + kSoldierRadius);
    // Being near is not enough: the point must be within the squad's reach, and a capsule the size
    // of a soldier standing there must overlap the volume.
    if (nearest && CanReach(*nearest) && Overlap(shape, Shape::Capsule(*nearest + kUp, kUp / 2.0f, kSoldierRadius)))
      return;
    problems.Add(scene.Where(trigger), "the trigger cannot be reached");
  }

  bool CanReach(Vec3 point) const { return mesh->CanReach(squad.Centre(), point, kTolerance); }

  const StageData& stage;
  const ThemeManager& themes;
  Problems& problems;
  // Members are initialised in the order they are declared, so the scene must stay above the
  // squad, the enemies and the mesh, which are taken from it.
  const InspectedScene scene;
  const AlliesManager& squad;
  const CreepsManager& enemies;
  const std::unique_ptr<NavMesh> mesh;
};

}  // namespace

void ContentRules::CheckStages(const InspectedScene& firstScene, Problems& problems) {
  const auto& themes = firstScene.Only<ThemeManager>("ThemeManager");
  const Asset<StageGroupAsset> catalog = Content::Load<StageGroupAsset>(kStageCatalog);
  std::vector<Asset<StageData>> stages{catalog->endlessStage};
  for (const Asset<StageGroup>& group : catalog->list) std::ranges::copy(group->stages, std::back_inserter(stages));
  // The catalog may have no endless stage, and empty entries must go before the loop below
  // dereferences them.
  std::erase(stages, nullptr);

  const std::vector<std::string> scenes = Content::List("scenes", ".json");
  for (const Asset<StageData>& stage : stages) {
    if (std::ranges::count(scenes, stage->id) == 0) {
      problems.Add(kStageCatalog, "{} has no scene '{}'", stage->name, stage->id);
    } else {
      // A stage that throws ends only its own check, and the next one goes on.
      problems.Try([&] { StageCheck(*stage, themes, problems).Run(); });
    }
  }
}
