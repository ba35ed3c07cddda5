#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/surfaces.h"

namespace engine {
namespace {

float Luma(float r, float g, float b) { return 0.3f * r + 0.59f * g + 0.11f * b; }

// Tinting can only darken, so a grey button needs a grey copy of its picture.
class GreyPictures {
 public:
  const Picture* Of(const Picture& picture) {
    // Until then it draws nothing either way.
    if (!picture.IsDecoded()) return &picture;
    Asset<Picture>& grey = byId[picture.Id()];
    if (!grey) {
      Bitmap bitmap = picture.Pixels();
      for (Pixel& pixel : bitmap.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(Luma(pixel.r, pixel.g, pixel.b));
      }
      grey = Picture::FromBitmap(std::move(bitmap));
    }
    return grey.get();
  }

 private:
  std::unordered_map<std::uint64_t, Asset<Picture>> byId;
};

void TurnGrey(const Graphic& graphic, UiMesh& mesh) {
  constexpr float kDimming = 0.88f;
  // Glyphs are white already.
  const bool hasColoredPictures = dynamic_cast<const Image*>(&graphic) != nullptr;
  for (UiQuad& quad : mesh) {
    if (quad.picture && hasColoredPictures) quad.picture = Service<GreyPictures>().Of(*quad.picture);
    for (UiVertex& corner : quad.corners) {
      const float level = Luma(corner.color.r, corner.color.g, corner.color.b) * kDimming;
      corner.color = {level, level, level, corner.color.a};
    }
  }
}

void ApplyEffects(const SceneObject& object, UiMesh& mesh) {
  for (const auto& component : object.Components()) {
    auto* effect = dynamic_cast<VertexEffect*>(component.get());
    if (effect && effect->IsEnabled()) Guarded(object.name, [&] { effect->Modify(mesh); });
  }
}

// A surface's own scale in whole octaves, so that a label keeps its glyphs while it pulses.
float RoundedZoom(const Surface& surface, float worldPerUnit) {
  const float zoom = glm::length(Vec3(surface.toWorld[1])) / worldPerUnit;
  return std::exp2(std::round(std::log2(std::max(0.5f, zoom))));
}

}  // namespace

void Canvas::Paint(QuadBatch& batch, const Camera& camera) {
  const Rect view = View();
  const float pixelsPerUnit = ScaleFactor();
  const float worldPerUnit = view.size.y / Size().y;
  // The interface is flat: no z of its objects may take them out of the camera's range.
  const float depth = camera.GetTransform().Position().z + (camera.nearClip + camera.farClip) / 2;

  UiMesh mesh;
  for (const Surface& surface : SurfacesToPaint(*this)) {
    if (!surface.graphic || surface.graphic->color.a <= 0) continue;
    if (!surface.IsWithin(view)) continue;
    mesh.clear();
    surface.graphic->Build(surface.rect, pixelsPerUnit * RoundedZoom(surface, worldPerUnit), mesh);
    ApplyEffects(*surface.object, mesh);
    if (surface.isGrey) TurnGrey(*surface.graphic, mesh);

    batch.clip = surface.clip;
    for (const UiQuad& local : mesh) {
      Quad quad = local.InWorld(surface.toWorld);
      for (QuadCorner& corner : quad) {
        corner.position.z = depth;
        corner.color.a *= surface.alpha;
      }
      batch.Add(quad, local.picture);
    }
  }
  batch.clip.reset();
}

}  // namespace engine
