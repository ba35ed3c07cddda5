/*
 * Turns an image into quads. Build first settles the area, shrunk to the picture's shape if asked.
 * A radial fill then becomes a fan, which ignores borders, and everything else goes through
 * AddSlices, where a plain image is the case without borders. Straight fills only cut what is
 * shown, so the picture is uncovered and not squeezed.
 */
#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

// The share of the picture's middle row, at the scale of the borders, that must fit before the
// borders start to shrink.
constexpr float kLeastMiddleHeight = 0.75f;

Rect FitAspect(const Rect& rect, Vec2 shape) {
  const Vec2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
  return {rect.Center() - size * 0.5f, size};
}

// The part of `area` that a straight fill leaves.
Rect FilledPart(const Image& image, Rect area) {
  if (image.fill == Image::Fill::None) return area;
  const int axis = image.fill == Image::Fill::Horizontal ? 0 : 1;
  const float length = area.size[axis] * Clamp01(image.fillAmount);
  // Keeps the far end instead: a quarter of a width of 200 is 50, and it starts 150 further along.
  if (image.fillReversed) area.position[axis] += area.size[axis] - length;
  area.size[axis] = length;
  return area;
}

// Adds the nine slices of `area`, cut to `shown`. With no border only the middle one has any size.
void AddSlices(const Image& image, const Rect& area, const Rect& shown, const Border& border, UiMesh& mesh) {
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  const Vec2 pixels = image.picture ? image.picture->Size() : Vec2(1);
  // A low rectangle shrinks the borders before it crushes the middle row, whose edges would blur.
  const Vec2 needed(low.x + high.x, Lerp(low.y + high.y, pixels.y, kLeastMiddleHeight));
  const Vec2 room = area.size / glm::max(needed, Vec2(1e-6f));
  // One scale serves both axes, so corners keep their shape. A picture 40 high with borders of 10
  // needs 20 + 0.75 * 20 = 35, so an area 28 high allows 0.8: the borders become 8 and the middle
  // row 12.
  const float scale = std::min({image.borderScale, room.x, room.y});
  const Vec2 lines[] = {area.position, area.position + low * scale, area.Max() - high * scale, area.Max()};
  const Vec2 uvLines[] = {Vec2(0), low / pixels, Vec2(1) - high / pixels, Vec2(1)};

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Vec2 from(lines[x].x, lines[y].y), to(lines[x + 1].x, lines[y + 1].y);
      const Vec2 min = glm::max(from, shown.position), max = glm::min(to, shown.Max());
      // Also drops slices without size, which would divide by zero below.
      if (max.x <= min.x || max.y <= min.y) continue;
      const Vec2 uvFrom(uvLines[x].x, uvLines[y].y), uvTo(uvLines[x + 1].x, uvLines[y + 1].y);
      const Vec2 uvPerUnit = (uvTo - uvFrom) / (to - from);
      const Rect uv{uvFrom + (min - from) * uvPerUnit, (max - min) * uvPerUnit};
      mesh.push_back(UiQuad::Of(image.picture.get(), {min, max - min}, image.color, uv));
    }
  }
}

// Adds a fan of triangles, one for each eighth of a turn, so that none has to bend round a corner.
void AddFan(const Image& image, const Rect& area, UiMesh& mesh) {
  const auto vertex = [&](Vec2 uv) { return UiVertex{area.position + area.size * uv, uv, image.color}; };
  const auto onEdge = [&](float eighths) {
    const float angle = eighths * kPi / 4 * (image.fillReversed ? -1.0f : 1.0f);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point from the circle out to the rectangle's
    // edge. At 0 eighths it is the middle of the top, (0.5, 1), and at 1 eighth the corner (1, 1).
    return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const UiVertex center = vertex(Vec2(0.5f));
  const float end = Clamp01(image.fillAmount) * 8;
  // The last step may be partial: an amount of 0.3 ends at 2.4 eighths, which gives pieces 0 to 1,
  // 1 to 2 and 2 to 2.4. The centre is repeated to make a quad of each triangle.
  for (float from = 0; from < end; ++from) {
    mesh.push_back({image.picture.get(), {center, onEdge(from), onEdge(std::min(from + 1, end)), center}});
  }
}

}  // namespace

void Image::Build(const Rect& rect, float, UiMesh& mesh) {
  const Rect area = picture && preserveAspect ? FitAspect(rect, picture->Size()) : rect;
  if (fill == Fill::Radial) return AddFan(*this, area, mesh);
  const bool hasSlices = picture && sliced && !preserveAspect;
  AddSlices(*this, area, FilledPart(*this, area), hasSlices ? picture->GetBorder() : Border{}, mesh);
}

Vec2 Image::PreferredSize(bool) { return picture ? picture->Size() : Vec2(0); }

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("picture", picture);
  fields("sliced", sliced);
  fields("borderScale", borderScale);
  fields("preserveAspect", preserveAspect);
  fields("fill", fill);
  fields("fillAmount", fillAmount);
  fields("fillReversed", fillReversed);
}

}  // namespace engine
