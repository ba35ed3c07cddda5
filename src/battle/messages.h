#pragma once

#include "battle/attack_data.h"
#include "battle/event_id.h"
#include "battle/interact_type.h"
#include "engine/prelude.h"

class FiniteState;

inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kPlayerTag = "Player";

// An attack on its way, a hit, or a death.
struct MessageAttack {
  Ref<SceneObject> attacker{};
  Ref<SceneObject> victim{};
  // Where the projectile starts.
  Vec3 bulletPos{0, 0, 0};
  // From the victim to where a lobbed shot lands.
  Vec3 randomPos{0, 0, 0};
  // The centre of a blast; below the ground for a hit without one.
  Vec3 explosionPos{0, -1, 0};
  float damage = 0;
  float bulletSpeed = 1;
  // The victim's health sets these three: it is a bonus target or a chest; the hit was critical; its starting health.
  bool bonusCash = false;
  bool isCrit = false;
  float victimHealth = 0;
  AttackData attackData{};

  bool IsExplosion() const { return explosionPos.y >= 0; }
  bool IsVictimTagged(std::string_view tag) const { return victim && victim->tag == tag; }

  // A copy carries no muzzle, no blast and no death report.
  MessageAttack Clone() const { return Clone(victim); }
  MessageAttack Clone(Ref<SceneObject> newVictim) const {
    return {.attacker = attacker,
            .victim = newVictim,
            .randomPos = randomPos,
            .damage = damage,
            .bulletSpeed = bulletSpeed,
            .isCrit = isCrit,
            .attackData = attackData};
  }
};

NAMED_ENUM(AnimationID, None, Attack, Reload, Skill);
enum class AnimationState { Enter, Exit, Trigger };

// An animation state's report to its character.
struct MessageAnimator {
  AnimationID animId = AnimationID::None;
  AnimationState state = AnimationState::Enter;
  Ref<SceneObject> source{};

  bool Is(AnimationID id, AnimationState moment) const { return animId == id && state == moment; }
};

// Only `eventID` is set when a buff starts or ends.
struct MessageBuff {
  EventID eventID = EventID::None;
  float process = 0;
  float elapsed = 0;
  float totalTime = 0;
};

struct MessageDamage {
  Ref<SceneObject> source{};
  Ref<SceneObject> attacker{};
};

struct MessageEffect {
  Vec3 position{0, 0, 0};
  // Seconds until the effect shows.
  float time = 0;
  // The radius of the area.
  float size = 0;
  EventID eventID = EventID::None;
};

struct MessageEnemyChase {
  Ref<SceneObject> target{};
  // The chasing creep.
  Ref<SceneObject> source{};
};

struct MessageEnemyFlee {
  Ref<SceneObject> target{};
  // The fleeing bonus target.
  Ref<SceneObject> self{};
};

struct MessageFSMUpdate {
  FiniteState* state = nullptr;
  float process = 0;
  float elapsed = 0;
  float total = 0;
};

// The data of the `Ready` state.
struct MessageGSReady {
  int stageIndex = 0;
  int totalEnemy = 0;
  int totalWave = 0;
  // Seconds; 0 for a stage that is not timed.
  int totalTime = 0;
};

// A pickup or a card.
struct MessageInteractItem {
  InteractType interactType = InteractType::Cash;
  Ref<SceneObject> source{};
  // Coins or soldiers.
  int value = 0;
  WeaponType weaponType = WeaponType::Melee;
  EventID buffType = EventID::None;
  Vec3 position{0, 0, 0};
};

struct MessageWave {
  int index = 0;
};

struct WaveInfo {
  // -1 announces the card pick ahead of a wave.
  int index = 0;
  int totalCreeps = 0;
};
