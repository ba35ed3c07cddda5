/*
 * Turns a sprite into textured quads in world space. Each axis is cut into strips on its own, by
 * Slices or Tiles, and Paint crosses the two lists, adding one quad per pair to the batch. Lengths
 * are in world units, the picture's pixels divided by pixelsPerUnit.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr int kMostTilesAcross = 128;

// A strip along one axis: where it lies, from the sprite's edge, and which part of the picture it shows.
struct Strip {
  float from, to;
  float uvFrom, uvTo;
};

std::vector<Strip> Slices(float length, float natural, float lowBorder, float highBorder) {
  const float squeeze = lowBorder + highBorder > length ? length / (lowBorder + highBorder) : 1;
  const float low = lowBorder * squeeze, high = length - highBorder * squeeze;
  const float uvLow = lowBorder / natural, uvHigh = 1 - highBorder / natural;
  return {{0, low, 0, uvLow}, {low, high, uvLow, uvHigh}, {high, length, uvHigh, 1}};
}

std::vector<Strip> Tiles(float length, float natural) {
  std::vector<Strip> tiles;
  // The last tile is cut short along with its uv: length 2.5 over natural 1 gives two whole tiles
  // and one of 0.5 that ends at uv 0.5. Past the limit the rest stays bare.
  for (int i = 0; i < kMostTilesAcross && i * natural < length; ++i) {
    const float shown = std::min(natural, length - i * natural);
    tiles.push_back({i * natural, i * natural + shown, 0, shown / natural});
  }
  return tiles;
}

}  // namespace

void SpriteRenderer::Paint(QuadBatch& batch) const {
  if (!sprite) return;
  const Vec2 natural = sprite->Size() / pixelsPerUnit;
  const Vec2 extent = drawMode == DrawMode::Simple ? natural : glm::abs(size);
  const auto strips = [&](int axis, float lowBorder, float highBorder) {
    // For a simple sprite extent equals natural, so this yields a single whole strip.
    if (drawMode != DrawMode::Sliced) return Tiles(extent[axis], natural[axis]);
    return Slices(extent[axis], natural[axis], lowBorder / pixelsPerUnit, highBorder / pixelsPerUnit);
  };
  const Mat4 toWorld = GetTransform().LocalToWorld();
  const auto corner = [&](float x, float y, float u, float v) {
    return QuadCorner{Vec3(toWorld * Vec4(Vec2(x, y) - extent * 0.5f, 0, 1)), {u, v}, color};
  };

  const Border& border = sprite->GetBorder();
  const std::vector<Strip> columns = strips(0, border.left, border.right);
  for (const Strip& y : strips(1, border.bottom, border.top)) {
    for (const Strip& x : columns) {
      batch.Add({corner(x.from, y.from, x.uvFrom, y.uvFrom), corner(x.from, y.to, x.uvFrom, y.uvTo),
                 corner(x.to, y.to, x.uvTo, y.uvTo), corner(x.to, y.from, x.uvTo, y.uvFrom)},
                sprite.get());
    }
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("color", color);
  fields("drawMode", drawMode);
  fields("size", size);
  fields("pixelsPerUnit", pixelsPerUnit);
}

void SpriteRenderer::Validate() const {
  // Paint divides both the picture's size and its borders by this.
  if (pixelsPerUnit <= 0) throw ContentError("pixelsPerUnit must be above 0");
}

}  // namespace engine
