/*
 * Paints a label in the world: it is laid out without limits about the object's position, given
 * glyph detail to suit its height on this camera's screen, and added to the batch as quads.
 */
#include "engine/ui/text_mesh.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace engine {

void TextMesh::Paint(QuadBatch& batch, const Camera& camera) {
  const Transform& transform = GetTransform();
  const Vec3 position = transform.Position(), scale = transform.WorldScale();
  const Vec3 onScreen = camera.WorldToScreenPoint(position);
  if (color.a <= 0 || onScreen.z <= 0 || fontSize <= 0) return;

  // In whole octaves, so that a label that pops up or drifts away keeps its glyphs for a while.
  const Quat facing = camera.GetTransform().Rotation();
  // Measured along the camera's own up direction, so the label's rotation does not change the
  // glyph detail.
  const float emPixels = camera.WorldToScreenPoint(position + facing * kUp * scale.y * fontSize).y - onScreen.y;
  // An em of 100 pixels becomes 128, since log2(100) is about 6.6 and rounds to 7. Less than one
  // pixel counts as one.
  const float pixelsPerUnit = std::exp2(std::round(std::log2(std::max(std::abs(emPixels), 1.0f)))) / fontSize;

  mesh.clear();
  BuildLetters(drawn.Get(*this, {}), {}, color, pixelsPerUnit, mesh);
  const Mat4 toWorld = Compose(position, faceCamera ? facing : transform.Rotation(), scale);
  for (const UiQuad& quad : mesh) batch.Add(quad.InWorld(toWorld), quad.picture);
}

void TextMesh::Describe(Fields& fields) {
  DescribeLettering(fields);
  fields("color", color);
  fields("faceCamera", faceCamera);
  fields("sortOrder", sortOrder);
}

}  // namespace engine
