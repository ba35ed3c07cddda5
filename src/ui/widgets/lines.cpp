/*
 * Keeps a rectangle or a sprite stretched between two points by placing it anew at each late
 * update, so it follows points that move. Both components share LayBetween, which sets position
 * and rotation and returns the length to use as the size's x; `width` becomes its y.
 */
#include "ui/widgets/lines.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Centres `line` between two world points, with its x axis along them. Returns their distance in the parent's units.
float LayBetween(Transform& line, Vec3 from, Vec3 to) {
  const Transform* parent = line.Parent();
  // Rotation and size are relative to the parent, so the span is measured in its space. Under a
  // parent scaled by 2, points 10 apart in the world give a length of 5.
  const Vec3 span = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  line.SetPosition(Lerp(from, to, 0.5f));
  // Roll turns the x axis within the xy plane, and tilt then accounts for depth. A span of (3, 4,
  // 0) gives a roll of about 53 degrees, no tilt and a length of 5.
  const float roll = std::atan2(span.y, span.x), tilt = std::atan2(-span.z, glm::length(Vec2(span)));
  line.localRotation = AngleAxis(roll * kRadToDeg, kForward) * AngleAxis(tilt * kRadToDeg, kUp);
  return Length(span);
}

}  // namespace

void LineRectScript::Describe(Fields& fields) {
  fields("pointA", pointA);
  fields("pointB", pointB);
  fields("width", width);
  fields("ratio", ratio);
}

void LineRectScript::OnLateUpdate() {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect || !pointA || !pointB) return;
  const Vec3 from = pointA->Position();
  // Shortening the far end before laying the line keeps it starting at A. With a `ratio` of 0.25
  // it is centred an eighth of the way to B.
  rect->size = {LayBetween(GetTransform(), from, Lerp(from, pointB->Position(), ratio)), width};
}

void LineScript::Describe(Fields& fields) {
  fields("pointA", pointA);
  fields("pointB", pointB);
  fields("width", width);
  fields("color", color);
}

void LineScript::OnLateUpdate() {
  const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
  if (!renderer || !pointA || !pointB) return;
  // A simple sprite has its picture's size, whatever it is given.
  if (renderer->drawMode == SpriteRenderer::DrawMode::Simple) renderer->drawMode = SpriteRenderer::DrawMode::Sliced;
  renderer->size = {LayBetween(GetTransform(), pointA->Position(), pointB->Position()), width};
  renderer->color = color;
}
