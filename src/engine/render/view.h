#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A camera as it stands in one frame.
class View {
 public:
  explicit View(const Camera& camera);

  bool SeesLayerOf(const Component& component) const { return camera.cullingMask.Has(component.Object().layer); }
  // Whether any of the sphere may be in the picture.
  bool Reaches(Vec3 centre, float radius) const;
  // The share of the screen's height that the sphere covers.
  float ApparentSize(Vec3 centre, float radius) const;

  const Camera& camera;
  const Mat4 worldToClip;
  const Vec3 right, up, forward;

 private:
  // Normals point inwards.
  std::array<Vec4, 6> planes;
  float verticalZoom;
};

}  // namespace engine
