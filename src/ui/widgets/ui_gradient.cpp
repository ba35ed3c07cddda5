/*
 * Measures the mesh's extent along one axis, then recolours each corner by its place within that
 * extent.
 */
#include "ui/widgets/ui_gradient.h"

#include "engine/content/fields.h"

using namespace engine;

void UIGradient::Describe(Fields& fields) {
  fields("type", type);
  fields("blend", blend);
  fields("offset", offset);
  fields("gradient", gradient);
}

void UIGradient::Modify(UiMesh& mesh) {
  const int axis = type == Type::Horizontal ? 0 : 1;
  // The extremes start inverted so that the first corner sets both. An empty mesh leaves them so
  // and returns below, as does a flat one, which would otherwise divide by zero.
  float low = std::numeric_limits<float>::max(), high = -low;
  for (const UiQuad& quad : mesh) {
    for (const UiVertex& corner : quad.corners) {
      low = std::min(low, corner.position[axis]);
      high = std::max(high, corner.position[axis]);
    }
  }
  if (high <= low) return;
  for (UiQuad& quad : mesh) {
    for (UiVertex& corner : quad.corners) {
      // Between 100 and 300, a corner at 150 lies at 0.25; an `offset` of 0.1 makes it sample the
      // gradient at 0.15.
      corner.color = Blended(corner.color, gradient.Evaluate((corner.position[axis] - low) / (high - low) - offset));
    }
  }
}

Color UIGradient::Blended(Color own, Color shade) const {
  if (blend == Blend::Override) return shade;
  if (blend == Blend::Multiply) return own * shade;
  // Sums can pass 1, as 0.7 + 0.6 does, so each channel is clamped, alpha included.
  const Color sum = own + shade;
  return {Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b), Clamp01(sum.a)};
}
