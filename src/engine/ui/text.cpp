#include "engine/ui/text.h"

#include "engine/content/fields.h"

namespace engine {

const TextLayout& Text::Layout() { return drawn.Get(*this, RoomIn(RectTransform::Of(GetTransform()).size)); }

void Text::Build(const Rect& rect, float pixelsPerUnit, UiMesh& mesh) {
  BuildLetters(drawn.Get(*this, RoomIn(rect.size)), rect, color, pixelsPerUnit, mesh);
}

Vec2 Text::PreferredSize(bool keepWidth) {
  const float width = keepWidth ? RectTransform::Of(GetTransform()).size.x : 0;
  return measured.Get(*this, {{width, 0}, wrap && keepWidth}).size;
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeLettering(fields);
  fields("wrap", wrap);
  fields("shrinkToFit", shrinkToFit);
  fields("minFontSize", minFontSize);
}

TextRoom Text::RoomIn(Vec2 size) const {
  return {size, wrap, shrinkToFit ? Clamp01(std::max(minFontSize, 1.0f) / fontSize) : 1};
}

}  // namespace engine
