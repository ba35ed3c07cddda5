#include "playtest/bots/tactics.h"

#include <algorithm>
#include <limits>

#include "engine/navigation/nav_mesh.h"

using namespace engine;

namespace {

constexpr float kAnywhere = std::numeric_limits<float>::infinity();

// How far out of its way the squad goes, in metres.
constexpr float kRecruitDetourInFight = 9;
constexpr float kRecruitDetour = 18;
constexpr float kCoinDetourInFight = 3;
constexpr float kCoinDetour = 8;
constexpr float kChestDetour = 14;
// A coin under the squad's feet is not picked up by standing on it.
constexpr float kUnderfoot = 0.8f;

// Shares of the squad's reach at which it stops closing in.
constexpr float kFightingDistance = 0.8f;
constexpr float kHuntingDistance = 0.4f;

// It tries so many ways, each for a near and a far stride: metres walked, and seconds that this takes.
constexpr int kHeadings = 16;
struct Stride {
  float metres;
  float seconds;
};
constexpr Stride kStrides[] = {{1.5f, 0.3f}, {3.5f, 0.7f}};

// The room that it wants beyond a blade's reach and a blast's rim.
constexpr float kMeleeMargin = 3;
constexpr float kBlastMargin = 0.8f;
// Gunmen are not walked into either.
constexpr float kGunmanMargin = 3;

// What things are worth, beside 1 for a full stride along the errand.
constexpr float kMeleeFear = 2.5f;
constexpr float kBlastFear = 3;
constexpr float kGunmanFear = 0.7f;
constexpr float kCornerFear = 0.8f;
constexpr float kSidestepUrge = 0.4f;
constexpr float kSteadiness = 0.15f;

constexpr int kManyFighters = 3;

class Tactics {
 public:
  Tactics(const BattleSight& sight, const NavMesh& mesh, NavMesh::Place here) : sight(sight), mesh(mesh), here(here) {}

  Vec3 ChooseHeading(Vec3 present) const {
    const Vec3 wish = Wish(present);
    Vec3 best = kZero;
    float bestScore = Score(kZero, wish);
    const auto consider = [&](Vec3 heading) {
      const float score = Score(heading, wish) + kSteadiness * (glm::dot(heading, present) - 1);
      if (score <= bestScore) return;
      best = heading;
      bestScore = score;
    };
    if (wish != kZero) consider(Normalized(wish));
    for (int i = 0; i < kHeadings; ++i) consider(AngleAxis(360.0f * i / kHeadings, kUp) * kForward);
    return best;
  }

 private:
  float DistanceTo(Vec3 point) const { return Distance(point, sight.centre); }

  // Of those that the squad can walk up to.
  std::optional<Vec3> Nearest(const std::vector<Vec3>& points, float farthest, float nearest = 0) const {
    std::optional<Vec3> found;
    for (const Vec3 point : points) {
      const float distance = DistanceTo(point);
      if (distance < nearest || distance > farthest || !mesh.Locate(point, kWalkableSlack)) continue;
      found = point;
      farthest = distance;
    }
    return found;
  }

  // The first leg of the way there.
  Vec3 Towards(Vec3 goal) const {
    std::vector<Vec3> corners;
    if (const auto there = mesh.Locate(goal, kWalkableSlack)) mesh.FindWay(here, *there, corners);
    while (corners.size() > 1 && DistanceTo(corners.back()) < kCornerCut) corners.pop_back();
    return Normalized(Flat((corners.empty() ? goal : corners.back()) - sight.centre));
  }

  Vec3 CloseIn(Vec3 target, float shareOfReach) const {
    const bool isInReach = sight.isShooting && DistanceTo(target) < shareOfReach * sight.squadReach;
    return isInReach ? kZero : Towards(target);
  }

  // Where it would go if nothing threatened; its length says how much it cares.
  Vec3 Wish(Vec3 present) const {
    if (sight.fighters.empty()) return Errand();
    if (const auto recruit = Nearest(sight.recruits, kRecruitDetourInFight)) return Towards(*recruit);
    const auto foe = std::ranges::min(sight.fighters, {}, [&](const auto& one) { return DistanceTo(one.position); });
    if (const Vec3 approach = CloseIn(foe.position, kFightingDistance); approach != kZero) return approach;
    if (const auto coin = Nearest(sight.coins, kCoinDetourInFight, kUnderfoot)) return Towards(*coin) * kSidestepUrge;
    // Walking round the enemy spoils its aim.
    const Vec3 sideways = glm::cross(kUp, Normalized(foe.position - sight.centre));
    return sideways * Sign(glm::dot(sideways, present)) * kSidestepUrge;
  }

  Vec3 Errand() const {
    if (const auto recruit = Nearest(sight.recruits, kRecruitDetour)) return Towards(*recruit);
    if (const auto runner = Nearest(sight.runners, kAnywhere)) return CloseIn(*runner, kHuntingDistance);
    if (const auto coin = Nearest(sight.coins, kCoinDetour, kUnderfoot)) return Towards(*coin);
    if (const auto chest = Nearest(sight.chests, kChestDetour)) return CloseIn(*chest, kHuntingDistance);
    if (const auto ambush = Nearest(sight.ambushes, kAnywhere)) return Towards(*ambush);
    return kZero;
  }

  // From 0 at `margin` beyond the rim, over 1 on the rim, and steeply on from there.
  float Closeness(Vec3 point, Vec3 source, float radius, float margin) const {
    const float depth = std::max(1 - (Distance(point, source) - radius - sight.squadRadius) / margin, 0.0f);
    return depth * std::min(depth, 1.0f);
  }

  float DangerAt(Vec3 point, float inSeconds) const {
    float danger = 0;
    for (const BattleSight::Fighter& foe : sight.fighters) {
      const Vec3 expected = foe.position + foe.velocity * inSeconds;
      danger += foe.isMelee ? kMeleeFear * Closeness(point, expected, foe.reach, kMeleeMargin)
                            : kGunmanFear * Closeness(point, expected, 0, kGunmanMargin);
    }
    for (const BattleSight::Blast& blast : sight.blasts)
      danger += kBlastFear * Closeness(point, blast.position, blast.radius, kBlastMargin);
    return danger;
  }

  float Score(Vec3 heading, Vec3 wish) const {
    float score = 0;
    for (const Stride& stride : kStrides) {
      const Vec3 reached = mesh.Slide(here, here.position + heading * stride.metres).position;
      const Vec3 progress = Flat(reached - here.position) / stride.metres;
      score += glm::dot(progress, wish) - DangerAt(reached, stride.seconds);
      if (!sight.fighters.empty()) score -= kCornerFear * (Length(heading) - Length(progress));
    }
    return score / std::size(kStrides);
  }

  // How far off the walkable ground a goal may lie.
  static constexpr float kWalkableSlack = 3;
  // A corner this near counts as rounded.
  static constexpr float kCornerCut = 0.6f;

  const BattleSight& sight;
  const NavMesh& mesh;
  NavMesh::Place here;
};

}  // namespace

Vec3 ChooseHeading(const BattleSight& sight, Vec3 present) {
  const NavMesh* mesh = NavMesh::Current();
  const auto here = mesh ? mesh->Locate(sight.centre, 1) : std::nullopt;
  return here ? Tactics(sight, *mesh, *here).ChooseHeading(present) : kZero;
}

bool IsHardPressed(const BattleSight& sight) { return sight.isShooting && std::ssize(sight.fighters) >= kManyFighters; }
