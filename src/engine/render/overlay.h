#pragma once

#include <array>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/roster.h"

namespace engine {

class Camera;
class Picture;

struct QuadCorner {
  // In the world.
  Vec3 position = kZero;
  // From (0, 0) at the picture's bottom left to (1, 1) at its top right.
  Vec2 uv{0, 0};
  Color color;
};

// Corners in order round the edge, either way round. Repeating a corner makes a triangle.
using Quad = std::array<QuadCorner, 4>;

// Takes quads and paints each over those before it. Small pictures share atlas pages, so a change of picture is free.
class QuadBatch {
 public:
  // Without a picture the quad has its corners' colours alone.
  virtual void Add(const Quad& quad, const Picture* picture) = 0;

  // Cuts the quads that follow to this range of world x and y.
  std::optional<Rect> clip;

 protected:
  ~QuadBatch() = default;
};

// Something flat, such as a canvas or a label. Each camera that sees its object's layer paints it over the meshes
// and under the flying particles, except those inside it, which it paints in its own turn.
class Overlay : public Rostered<Overlay> {
 public:
  // A higher order is painted later; among equals, what was created later.
  int sortOrder = 0;

  std::pair<int, int> DrawOrder() const { return {sortOrder, InstanceId()}; }
  virtual void Paint(QuadBatch& batch, const Camera& camera) = 0;
};

}  // namespace engine
