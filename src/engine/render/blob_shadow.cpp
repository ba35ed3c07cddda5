/*
 * Draws a shadow as a flat, see-through quad on the ground under an object, and makes the white
 * disc whose alpha softens its edge.
 */
#include "engine/render/blob_shadow.h"

#include "engine/content/fields.h"
#include "engine/render/flat_quad.h"

namespace engine {
namespace {

constexpr Color kShade{0.08f, 0.09f, 0.25f, 1};
// Clears the patterns that lie on the ground.
constexpr float kLift = 0.06f;
constexpr float kFadeHeight = 8;

}  // namespace

void BlobShadow::Paint(QuadBatch& batch, const Picture& spot) const {
  const Mat4 toWorld = GetTransform().LocalToWorld();
  const Vec3 position(toWorld[3]);
  // The first column's length is the object's scale along x: radius 0.75 at scale 2 reaches 1.5.
  const float reach = radius * Length(Vec3(toWorld[0]));
  // At 2 units above or below the ground this is 0.75, so opacity 0.4 becomes 0.3; from 8 on it is
  // 0.
  const float nearness = Clamp01(1 - std::abs(position.y - groundHeight) / kFadeHeight);
  const Vec3 centre(position.x, groundHeight + kLift, position.z);
  batch.Add(FlatQuad(centre, kRight * reach, kForward * reach, kShade.WithAlpha(opacity * nearness)), &spot);
}

Bitmap BlobShadow::MakeSpot() {
  constexpr int kSide = 32;
  Bitmap spot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps 0 to 31 onto -1 to 1, so the outermost pixels lie at 1 or beyond and stay clear.
      const float fromCentre = glm::length(Vec2(x, y) / (kSide - 1.0f) * 2.0f - 1.0f);
      const float cover = 1 - glm::smoothstep(0.45f, 1.0f, fromCentre);
      spot.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(cover * 255)};
    }
  }
  return spot;
}

void BlobShadow::Describe(Fields& fields) {
  fields("radius", radius);
  fields("opacity", opacity);
  fields("groundHeight", groundHeight);
}

}  // namespace engine
