/*
 * Launches pooled projectiles for ordinary shots and for boss volleys. OnCreate turns the two
 * configured lists into tables by weapon, and the fire and skill handlers look up the shooter's
 * row there before Launch spawns from its prefab. Pools can be filled ahead of a fight, a frame at
 * a time, and DoDestroy takes them down the same way.
 */
#include "battle/weapons/bullet_manager.h"

#include "battle/weapons/bullet_controller.h"
#include "engine/content/fields.h"
#include "quillkit/object_pool.h"

using namespace engine;

namespace {

constexpr int kPlayerPoolSize = 10;
constexpr int kEnemyPoolSize = 20;

// A boss's volley lands on a ring around its victim.
constexpr float kSkillDelay = 0.5f;
constexpr float kSkillInterval = 0.1f;
constexpr int kSkillProjectiles = 5;
// Nearest and farthest distance from the victim at which a volley's projectile is aimed.
constexpr float kSkillNearest = 1;
constexpr float kSkillFarthest = 3;

// The direction is level, whatever the height of the muzzle and the victim. The victim must not be
// null.
Vec3 AimOf(const MessageAttack& msg) { return Normalized(Flat(msg.victim->GetTransform().Position() - msg.bulletPos)); }

}  // namespace

void BulletData::Describe(Fields& fields) {
  fields("weaponType", weaponType).Required();
  fields("bulletPrefab", bulletPrefab).Required();
  fields("numOfBulletsPerShoot", numOfBulletsPerShoot);
  fields("randomAngle", randomAngle);
  fields("angleRange", angleRange);
}

void BulletManager::Describe(Fields& fields) {
  fields("bulletsForPlayer", bulletsForPlayer);
  fields("bulletsForEnemy", bulletsForEnemy);
}

void BulletManager::OnCreate() {
  instance = this;
  dicOfBulletsPlayer = ByWeapon(bulletsForPlayer);
  dicOfBulletsEnemy = ByWeapon(bulletsForEnemy);
}

// The first row for a weapon wins; a later duplicate is logged and dropped.
BulletManager::Table BulletManager::ByWeapon(const std::vector<BulletData>& rows) {
  Table table;
  for (const BulletData& row : rows) {
    if (!table.emplace(row.weaponType, row).second) Log::Error("key '{0}' is duplicate!!", NameOf(row.weaponType));
  }
  return table;
}

// Paired with the Clear in OnDisable, so a disabled manager launches nothing for new events.
void BulletManager::OnEnable() {
  subscriptions.Listen(EventID::OnFire, this, &BulletManager::OnFireHandle);
  subscriptions.Listen(EventID::BossSkillGrenade, this, &BulletManager::OnEnemySkill_GrenadeHandle);
  subscriptions.Listen(EventID::BossSkillMortar, this, &BulletManager::OnEnemySkill_MortarHandle);
}

const BulletData& BulletManager::GetBulletData(const SceneObject& source, WeaponType weapon) const {
  // Any shooter without the enemy tag uses the player's table.
  const Table& table = source.tag == kEnemyTag ? dicOfBulletsEnemy : dicOfBulletsPlayer;
  const auto row = table.find(weapon);
  if (row == table.end())
    throw std::runtime_error(fmt::format("'{0}' is not exist in dicOfBulletsEnemy", NameOf(weapon)));
  return row->second;
}

// A max of 30 with a count of 3 gives -15, 0 and 15. A count of 1 or less returns a single 0,
// which also avoids dividing by zero.
std::vector<float> BulletManager::GetOffsets(float max, int count) {
  if (count <= 1) return {0};
  std::vector<float> angles;
  for (int i = 0; i < count; ++i)
    angles.push_back(static_cast<float>(i) * max / static_cast<float>(count - 1) - max / 2);
  return angles;
}

void BulletManager::OnFireHandle(const MessageAttack& msg) {
  // Both are dereferenced below, the attacker for its table and the victim for the aim.
  if (!msg.attacker || !msg.victim) return;
  const WeaponType kind = msg.attackData.weaponType;
  const BulletData& row = GetBulletData(*msg.attacker, kind);
  const bool isLobbed = kind == WeaponType::Grenade || kind == WeaponType::Mortar;
  const std::vector<float> offsets = GetOffsets(static_cast<float>(row.angleRange), row.numOfBulletsPerShoot);
  const Vec3 aim = AimOf(msg);
  for (int i = 0; i < row.numOfBulletsPerShoot; ++i) {
    const float angle =
        row.randomAngle ? static_cast<float>(Random::Range(-row.angleRange, row.angleRange)) : offsets[i];
    // BulletCurve works out its path from the victim's position and uses the direction only for
    // its facing, so a lobbed one may start with a random facing. The others turn the level aim
    // about the vertical axis.
    Launch(row, msg, isLobbed ? Random::InsideUnitSphere() : AngleAxis(angle, kUp) * aim);
  }
}

void BulletManager::OnEnemySkill_GrenadeHandle(const MessageAttack& msg) {
  StartRoutine(DoSkill(msg, WeaponType::Grenade, kSkillDelay, kSkillInterval));
}

void BulletManager::OnEnemySkill_MortarHandle(const MessageAttack& msg) {
  StartRoutine(DoSkill(msg, WeaponType::Mortar, kSkillDelay, kSkillInterval));
}

// The message is taken by value because the routine goes on after the handler has returned, when a
// reference to the event's message could dangle.
Routine BulletManager::DoSkill(MessageAttack msg, WeaponType kind, float delay, float interval) {
  co_await Seconds(delay);
  const std::vector<float> angles = GetOffsets(360, kSkillProjectiles);
  for (const float angle : angles) {
    // Checked before each shot, since either one may be gone after the wait.
    if (!msg.attacker || !msg.victim) co_return;
    MessageAttack shot = msg.Clone();
    shot.bulletPos = msg.bulletPos;
    // The cosine and sine give a level direction of length one, scaled by a random distance: 90
    // degrees at distance 2 is about (0, 0, 2). BulletCurve adds this to where the victim stands
    // at that launch, so a volley follows a moving victim.
    shot.randomPos = Vec3(std::cos(angle * kDegToRad), 0, std::sin(angle * kDegToRad)) *
                     Random::Range(kSkillNearest, kSkillFarthest);
    Launch(GetBulletData(*msg.attacker, kind), shot, AimOf(msg));
    co_await Seconds(interval);
  }
}

void BulletManager::Launch(const BulletData& row, const MessageAttack& msg, Vec3 direction) {
  // Without a pool, a projectile would be made for every shot and missed by the tear-down.
  ObjectPool::CreatePool(row.bulletPrefab);
  // The message holds a world position, while the projectile is spawned under this transform and
  // placed in its local space.
  const Vec3 muzzle = GetTransform().InverseTransformPoint(msg.bulletPos);
  ObjectPool::Spawn(row.bulletPrefab, GetTransform(), muzzle).DoInit(msg, direction);
}

Routine BulletManager::DoInitPlayer(std::vector<WeaponType> weaponTypes) {
  return CreatePools(dicOfBulletsPlayer, std::move(weaponTypes), kPlayerPoolSize);
}

Routine BulletManager::DoInitEnemy(std::vector<WeaponType> weaponTypes) {
  return CreatePools(dicOfBulletsEnemy, std::move(weaponTypes), kEnemyPoolSize);
}

// A weapon with no row is skipped without an error, unlike in GetBulletData. The list is held by
// value so that it lasts across the frames the routine waits.
Routine BulletManager::CreatePools(const Table& table, std::vector<WeaponType> weaponTypes, int size) {
  for (const WeaponType kind : weaponTypes) {
    if (table.contains(kind)) ObjectPool::CreatePool(table.at(kind).bulletPrefab, size);
    co_await NextFrame();
  }
}

Routine BulletManager::DoDestroy() {
  // Volleys still under way must stop first, or they would launch again and recreate pools being
  // removed.
  StopAllRoutines();
  co_await RemovePools(bulletsForPlayer);
  co_await RemovePools(bulletsForEnemy);
}

Routine BulletManager::RemovePools(const std::vector<BulletData>& rows) {
  for (const BulletData& row : rows) {
    // Projectiles in flight go back to the pool before it is removed, with a frame between the
    // steps.
    ObjectPool::RecycleAll(row.bulletPrefab);
    co_await NextFrame();
    ObjectPool::RemovePooledByName(row.bulletPrefab->Name());
    co_await NextFrame();
  }
}
