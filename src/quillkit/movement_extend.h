#pragma once

#include <span>

#include "engine/prelude.h"

// An arc along the up axis.
struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
};

// An arc in space: a constant acceleration and a start velocity.
struct JumpData3D {
  Vec3 gravity{0};
  Vec3 initialVelocity{0};
};

namespace JumpDataExtend {

// The displacement from the start after `t` seconds.
Vec3 GetPositionAtTime(const JumpData3D& jumpData, float t);

}  // namespace JumpDataExtend

namespace MovementExtend {

// The arc whose apex lies `h` above `start`, under the signed acceleration `g`, and its flight `time`.
// An apex below either end is raised to that end. An arc that takes no time does not move.
JumpData3D CalculateJumpData(Vec3 start, Vec3 end, float h, float g, float& time);
// The arc that lasts `t` seconds, with its apex `h` and its end `p` above the start.
JumpData CalculateJumpData(float h, float p, float t);
// The arc that lasts `t` seconds and, at half time, is `offset` away from the straight line.
JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t);

// The derivative of a quadratic curve, for `t` from 0 to 1.
Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2);
// A point of the curve with the control points `p`.
float CalculateBezier(float t, std::span<const float> p);
Vec3 CalculateBezier(float t, std::span<const Vec3> p);

float nCi(float n, float i);
float factorial(float n);

}  // namespace MovementExtend
