/*
 * Fits a label into its rectangle, less the room for its outline, and turns the letters into
 * quads. Drawing and layout queries share one cache, while preferred sizes, measured under other
 * limits, have their own.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"

namespace engine {

const TextLayout& Text::Layout() {
  return drawn.Get(*this, RoomIn(WithinOutline(RectTransform::Of(GetTransform())).size));
}

void Text::Build(const Rect& rect, float pixelsPerUnit, UiMesh& mesh) {
  const Rect within = WithinOutline(rect);
  BuildLetters(drawn.Get(*this, RoomIn(within.size)), within, color, pixelsPerUnit, mesh);
}

Vec2 Text::PreferredSize(bool keepWidth) {
  const float width = keepWidth ? WithinOutline(RectTransform::Of(GetTransform())).size.x : 0;
  return measured.Get(*this, {{width, 0}, wrap && keepWidth}).size + Vec2(2 * std::max(outline, 0.0f), 0);
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeLettering(fields);
  fields("wrap", wrap);
  fields("shrinkToFit", shrinkToFit);
  fields("minFontSize", minFontSize);
}

Rect Text::WithinOutline(const Rect& rect) const {
  // At most half the width, so a thick outline cannot make the remaining width negative.
  const float inset = std::max(std::min(outline, rect.size.x / 2), 0.0f);
  return {rect.position + Vec2(inset, 0), rect.size - Vec2(2 * inset, 0)};
}

TextRoom Text::RoomIn(Vec2 size) const {
  // A minimum of 12 at font size 48 allows a scale of 0.25. A minimum above the font size gives 1,
  // so nothing shrinks.
  return {size, wrap, shrinkToFit ? Clamp01(std::max(minFontSize, 1.0f) / fontSize) : 1};
}

}  // namespace engine
