/*
 * Makes textured quads in a graphic's own space and carries them into the world, and lists the
 * fields of graphics and canvas groups.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"

namespace engine {

UiQuad UiQuad::Of(const Picture* picture, const Rect& area, Color color, const Rect& uv) {
  const auto corner = [&](float x, float y) {
    return UiVertex{area.position + area.size * Vec2(x, y), uv.position + uv.size * Vec2(x, y), color};
  };
  // Clockwise from the lower left, with y upwards. Position and uv use the same fractions, so the
  // picture's corners stay on the area's.
  return {picture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}};
}

Quad UiQuad::InWorld(const Mat4& toWorld) const {
  Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    // The 1 in w lets the matrix's translation apply.
    quad[i] = {Vec3(toWorld * Vec4(corners[i].position, 0, 1)), corners[i].uv, corners[i].color};
  }
  return quad;
}

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("blocksTouches", blocksTouches);
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksTouches", blocksTouches);
}

}  // namespace engine
