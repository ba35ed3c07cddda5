/*
 * Takes a camera's matrix and axes once, then tests and measures spheres against them.
 */
#include "engine/render/view.h"

#include <glm/matrix.hpp>

namespace engine {

View::View(const Camera& camera)
    : camera(camera),
      worldToClip(camera.WorldToClip()),
      right(camera.GetTransform().Rotation() * kRight),
      up(camera.GetTransform().Rotation() * kUp),
      forward(camera.GetTransform().Forward()) {
  const Mat4 rows = glm::transpose(worldToClip);
  // A point is inside where each of x, y and z lies between -w and w, so a plane is the w row plus
  // or minus an axis row.
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  // With unit normals the dot product in Reaches is a distance, comparable with a radius.
  for (Vec4& plane : planes) plane /= Length(Vec3(plane));
  verticalZoom = Length(Vec3(rows[1]));
}

bool View::Reaches(Vec3 centre, float radius) const {
  return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

float View::ApparentSize(Vec3 centre, float radius) const {
  return radius * verticalZoom / std::abs((worldToClip * Vec4(centre, 1)).w);
}

}  // namespace engine
