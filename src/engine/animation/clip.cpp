/*
 * Samples keyframed tracks into poses and blends two poses, handling position, rotation and scale
 * separately with the `Mix` for each type.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

Vec3 Mix(Vec3 from, Vec3 to, float t) { return Lerp(from, to, t); }

// The short way round. Keys lie close together, so the uneven pace of a straight blend does not show.
Quat Mix(Quat from, Quat to, float t) { return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to)))); }

template <class T>
void SampleKeys(const Keyframes<T>& frames, float seconds, T& value) {
  const auto& keys = frames.keys;
  if (keys.empty()) return;
  // Finds the first key later than `seconds`, so keys must be in order of time. Outside the keys
  // the nearest one holds. Between keys at 0 and 2, a time of 0.5 mixes by 0.25; the divisor is
  // above zero, as `next` is later than `last`.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframes<T>::Key::time);
  if (next == keys.begin()) {
    value = next->value;
  } else if (next == keys.end()) {
    value = keys.back().value;
  } else {
    const auto last = next - 1;
    value = Mix(last->value, next->value, (seconds - last->time) / (next->time - last->time));
  }
}

}  // namespace

LocalPose Blend(const LocalPose& from, const LocalPose& to, float t) {
  if (t >= 1) return to;
  return {Mix(from.position, to.position, t), Mix(from.rotation, to.rotation, t), Mix(from.scale, to.scale, t)};
}

void Track::Sample(float seconds, LocalPose& pose) const {
  SampleKeys(position, seconds, pose.position);
  SampleKeys(rotation, seconds, pose.rotation);
  SampleKeys(scale, seconds, pose.scale);
}

}  // namespace engine
