/*
 * Builds a clip from a written record of objects, channels and keys. `ReadKeys` turns each list
 * into linear keys, replacing curves by short straight stretches, and `ReadObjectClip` files them
 * under the object's path and extends the clip to the latest key.
 */
#include "engine/animation/object_clip.h"

#include "engine/content/fields.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

// An eased stretch is stored as this many straight ones. So is a turn, which may be of more than half a circle.
constexpr int kStepsPerCurve = 32;

Keyframes<Vec3> ReadKeys(const ContentNode& list, bool isTurn) {
  Keyframes<Vec3> frames;
  for (const ContentNode& node : list.AsList()) {
    const std::vector<ContentNode>& parts = node.AsList();
    if (parts.size() != 2 && parts.size() != 3) node.Fail("expected [time, value] or [time, value, ease]");
    Keyframes<Vec3>::Key key{static_cast<float>(parts[0].AsNumber()), kZero};
    FieldKind<Vec3>::Read(key.value, parts[1], {});
    Ease ease = Ease::Linear;
    if (parts.size() == 3) FieldKind<Ease>::Read(ease, parts[2], {});

    if (!frames.keys.empty()) {
      // A copy, because `push_back` below may move the keys.
      const Keyframes<Vec3>::Key last = frames.keys.back();
      if (key.time <= last.time) node.Fail("key times must rise");
      // An ease shapes the stretch that ends at its key, so the first key's ease has no effect.
      const int steps = isTurn || ease != Ease::Linear ? kStepsPerCurve : 1;
      // Adds only the points between, as the key itself follows below: a linear turn from 0 to 360
      // gets 31 of them, 11.25 apart.
      for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / kStepsPerCurve;
        frames.keys.push_back({Lerp(last.time, key.time, t), Lerp(last.value, key.value, Eased(ease, t))});
      }
    }
    frames.keys.push_back(key);
  }
  if (frames.keys.empty()) list.Fail("expected at least one key");
  return frames;
}

}  // namespace

Clip ReadObjectClip(const ContentNode& node) {
  Clip clip{node.Key(), 0, {}};
  for (const ContentNode& object : node.AsRecord()) {
    Track& track = clip.tracks.emplace_back();
    track.target = object.Key();
    for (const ContentNode& channel : object.AsRecord()) {
      const Keyframes<Vec3> frames = ReadKeys(channel, channel.Key() == "rotation");
      clip.length = std::max(clip.length, frames.keys.back().time);
      if (channel.Key() == "position") {
        track.position = frames;
      } else if (channel.Key() == "scale") {
        track.scale = frames;
      } else if (channel.Key() == "rotation") {
        // Converted only now, because the angles had to be interpolated as numbers: as
        // quaternions, 0 and 360 degrees are the same rotation.
        for (const auto& key : frames.keys) track.rotation.keys.push_back({key.time, Euler(key.value)});
      } else {
        channel.Fail("expected position, rotation or scale");
      }
    }
  }
  return clip;
}

}  // namespace engine
