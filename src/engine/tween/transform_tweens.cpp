/*
 * Builds the tweens that move, turn, scale and shake a transform, which is also their target. Most
 * hand `Tween::To` a getter, run once when the delay ends, and a setter, run at each step.
 * Rotations pick start angles that make plain blending turn the wanted way. A shake makes its own
 * begin step, which plans random offsets from the position found then.
 */
#include "engine/core/keyframes.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// `place` gives the value inside the transform.
template <class Place, class T>
Tween TweenMember(Ref<Transform> transform, Place place, T end, float duration) {
  return Tween::To(
      transform, [=] { return place(*transform); }, [=](T value) { place(*transform) = value; }, end, duration);
}

Tween LocalMoveAlong(int axis, Ref<Transform> transform, float end, float duration) {
  // The return type must be spelled out: `auto` would drop the reference, and `TweenMember`
  // assigns through it.
  const auto place = [axis](Transform& moved) -> float& { return moved.localPosition[axis]; };
  return TweenMember(transform, place, end, duration);
}

// The angles of `rotation`, written so that a straight run from them to `end` goes the way that `mode` asks.
Vec3 StartAngles(Quat rotation, Vec3 end, RotateMode mode) {
  Vec3 angles = EulerAngles(rotation);
  for (int axis = 0; axis < 3; ++axis) {
    float& angle = angles[axis];
    if (mode == RotateMode::Shortest) {
      // The remainder lies within half a turn either way. From 10 to 350 it is -20, so the start
      // becomes 370 and the run goes 20 degrees down, not 340 up.
      angle = end[axis] - std::remainder(end[axis] - angle, 360.0f);
    } else if (angle > 359.9f) {
      // Zero but for rounding, which must not cost a whole turn.
      angle -= 360;
    }
  }
  return angles;
}

// Shakes are for the eye, so they leave the game's random numbers alone.
struct ShakeRandom : RandomStream {};

Keyframes<Vec3> PlanSwings(const Shake& shake, float duration) {
  constexpr int kMostSwings = 1000;
  RandomStream& random = Service<ShakeRandom>();
  // At least 2, so that one key lies off the centre; the cap bounds the keys of a long shake. Ten
  // swings a second for half a second give 5, with keys 0.2 apart.
  const int swings = std::clamp(Saturate(static_cast<float>(shake.vibrato) * duration), 2, kMostSwings);
  Keyframes<Vec3> offsets{{{0, kZero}}};
  float angle = random.Range(0.0f, 360.0f);
  for (int swing = 1; swing < swings; ++swing) {
    // With fading, 5 swings reach 1, 0.8, 0.6 and 0.4 of the strength, and the last is the return
    // to the centre.
    const float reach = shake.strength * (shake.fadeOut ? 1 - static_cast<float>(swing - 1) / swings : 1);
    offsets.keys.push_back({static_cast<float>(swing) / swings, AngleAxis(angle, kForward) * kRight * reach});
    // Half a turn carries the next swing across the centre; a randomness of 90 makes that 90 to
    // 270 degrees.
    angle += 180 + random.Range(-shake.randomness, shake.randomness);
  }
  offsets.keys.push_back({1, kZero});
  return offsets;
}

}  // namespace

Tween Tween::Move(Ref<Transform> transform, Vec3 end, float duration) {
  return To(
      transform, [=] { return transform->Position(); }, [=](Vec3 at) { transform->SetPosition(at); }, end, duration);
}

Tween Tween::MoveY(Ref<Transform> transform, float end, float duration) {
  // Reads the position anew at each step, so x and z stay free for others to change.
  const auto set = [=](float height) { transform->SetPosition(Flat(transform->Position()) + kUp * height); };
  return To(
      transform, [=] { return transform->Position().y; }, set, end, duration);
}

Tween Tween::LocalMove(Ref<Transform> transform, Vec3 end, float duration) {
  return TweenMember(transform, std::mem_fn(&Transform::localPosition), end, duration);
}

Tween Tween::LocalMoveX(Ref<Transform> transform, float end, float duration) {
  return LocalMoveAlong(0, transform, end, duration);
}

Tween Tween::LocalMoveY(Ref<Transform> transform, float end, float duration) {
  return LocalMoveAlong(1, transform, end, duration);
}

Tween Tween::LocalMoveZ(Ref<Transform> transform, float end, float duration) {
  return LocalMoveAlong(2, transform, end, duration);
}

Tween Tween::Scale(Ref<Transform> transform, Vec3 end, float duration) {
  return TweenMember(transform, std::mem_fn(&Transform::localScale), end, duration);
}

Tween Tween::Scale(Ref<Transform> transform, float end, float duration) {
  return Scale(transform, Vec3(end), duration);
}

Tween Tween::Rotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode) {
  const auto get = [=] { return StartAngles(transform->Rotation(), degrees, mode); };
  const auto set = [=](Vec3 angles) { transform->SetRotation(Euler(angles)); };
  return To(transform, get, set, degrees, duration);
}

Tween Tween::LocalRotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode) {
  const auto get = [=] { return StartAngles(transform->localRotation, degrees, mode); };
  const auto set = [=](Vec3 angles) { transform->localRotation = Euler(angles); };
  return To(transform, get, set, degrees, duration);
}

Tween Tween::ShakePosition(Ref<Transform> transform, float duration, const Shake& shake) {
  // Runs once, when the delay ends, so further loops repeat the same swings about the same origin.
  const auto begin = [=]() -> Apply {
    return [=, origin = transform->localPosition, offsets = PlanSwings(shake, duration)](float progress) {
      const Vec3 offset = offsets.Evaluate(progress);
      transform->localPosition = origin + (shake.snapping ? glm::round(offset) : offset);
    };
  };
  // The keys already carry the timing; the default out-quad would crowd the early swings together.
  return Create(duration, begin).SetTarget(transform).SetEase(Ease::Linear);
}

}  // namespace engine
