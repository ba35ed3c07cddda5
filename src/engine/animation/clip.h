#pragma once

#include <string>
#include <vector>

#include "engine/core/keyframes.h"
#include "engine/core/math.h"

namespace engine {

// Where a bone or an object stands in its parent.
struct LocalPose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;

  Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

LocalPose Blend(const LocalPose& from, const LocalPose& to, float t);

// The motion of one bone or object.
struct Track {
  // A bone's name or an object's path.
  std::string target;
  Keyframes<Vec3> position;
  Keyframes<Quat> rotation;
  Keyframes<Vec3> scale;

  // Leaves alone the parts of `pose` that have no keys.
  void Sample(float seconds, LocalPose& pose) const;
};

struct Clip {
  std::string name;
  // In seconds.
  float length = 0;
  std::vector<Track> tracks;
};

}  // namespace engine
