#pragma once

#include <map>

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

class BulletController;

// What one shot of a kind of weapon sends out.
struct BulletData {
  WeaponType weaponType = WeaponType::Melee;
  Ref<BulletController> bulletPrefab;
  int numOfBulletsPerShoot = 1;
  // Whether each projectile strays by chance, or they fan out evenly.
  bool randomAngle = false;
  // The spread, in degrees.
  int angleRange = 0;

  void Describe(engine::Fields& fields);
};

// Hears every shot and boss skill, and launches its projectiles from the table of the shooter's side.
class BulletManager final : public engine::Component {
 public:
  static inline Static<Ref<BulletManager>> instance;

  std::vector<BulletData> bulletsForPlayer;
  std::vector<BulletData> bulletsForEnemy;

  // Throws when the side's table has no such row.
  const BulletData& GetBulletData(const SceneObject& source, WeaponType weapon) const;
  // `count` angles spread evenly from -`max` / 2 to `max` / 2.
  static std::vector<float> GetOffsets(float max, int count);

  // These fill the pools for the weapons in use, one a frame.
  engine::Routine DoInitPlayer(std::vector<WeaponType> weaponTypes);
  engine::Routine DoInitEnemy(std::vector<WeaponType> weaponTypes);
  engine::Routine DoDestroy();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  using Table = std::map<WeaponType, BulletData>;

  void OnFireHandle(const MessageAttack& msg);
  void OnEnemySkill_GrenadeHandle(const MessageAttack& msg);
  void OnEnemySkill_MortarHandle(const MessageAttack& msg);

  engine::Routine DoSkill(MessageAttack msg, WeaponType kind, float delay, float interval);
  void Launch(const BulletData& row, const MessageAttack& msg, Vec3 direction);

  static Table ByWeapon(const std::vector<BulletData>& rows);
  static engine::Routine CreatePools(const Table& table, std::vector<WeaponType> weaponTypes, int size);
  static engine::Routine RemovePools(const std::vector<BulletData>& rows);

  Table dicOfBulletsPlayer;
  Table dicOfBulletsEnemy;
  Subscriptions subscriptions;
};
