/*
 * Turns tagged text into coloured quads. The cached layout covers what moves letters within the
 * block, while vertical alignment, outline and shadow are applied when the quads are built and so
 * need no new layout.
 */
#include "engine/ui/lettering.h"

#include "engine/core/text.h"
#include "engine/ui/field_kinds.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"

namespace engine {

void Lettering::SetText(std::string newText) {
  if (newText == text) return;
  // The text is stored before the delegate is raised, so listeners read the new one.
  text = std::move(newText);
  OnLayoutDirty();
}

std::string Lettering::PlainText() const {
  std::u32string letters;
  for (const RichLetter& rich : ParseRichText(text)) letters += rich.letter;
  return EncodeUtf8(letters);
}

const TextLayout& Lettering::LayoutCache::Get(const Lettering& label, const TextRoom& room) {
  const TextSetting wanted{room, label.fontSize, label.lineSpacing, label.align.x};
  if (wanted != setting || label.text != text) {
    setting = wanted;
    text = label.text;
    layout = TextLayout::Of(text, setting);
  }
  return layout;
}

void Lettering::BuildLetters(const TextLayout& layout, const Rect& rect, Color color, float pixelsPerUnit,
                             UiMesh& mesh) const {
  Fonts& fonts = Fonts::Get();
  // The vertical origin is the block's top: in a rectangle 100 high, a block of 40 aligned at 0.5
  // starts at 50 + 20 = 70 and reaches down to 30.
  const Vec2 origin = rect.position + rect.size * Vec2(align) + Vec2(0, layout.size.y * (1 - align.y));
  // Whole layers, so that no letter's outline covers its neighbour.
  const auto addLayer = [&](Vec2 offset, float thickening, std::optional<Color> ink) {
    for (const TextLayout::Letter& letter : layout.letters) {
      const Glyph& glyph =
          fonts.GlyphOf(letter.letter, letter.size * pixelsPerUnit, thickening * layout.scale / letter.size);
      if (!glyph.picture) continue;
      // A tag's colour replaces the label's but is still faded by its alpha: 0.5 in both gives
      // 0.25. Shadow and outline fade along with it.
      const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
      const Rect area{origin + offset * layout.scale + letter.pen + glyph.area.position * letter.size,
                      glyph.area.size * letter.size};
      mesh.push_back(UiQuad::Of(glyph.picture.get(), area, ink ? ink->WithAlpha(ink->a * own.a) : own));
    }
  };
  // Later quads cover earlier ones, so the order is shadow, outline, face. The shadow is thickened
  // by the outline too, to match the outlined shape.
  if (shadow != Vec2(0)) addLayer(shadow, outline, shadowColor);
  if (outline > 0) addLayer(Vec2(0), outline, outlineColor);
  addLayer(Vec2(0), 0, std::nullopt);
}

void Lettering::DescribeLettering(Fields& fields) {
  fields("text", text);
  fields("fontSize", fontSize);
  fields("align", align);
  fields("lineSpacing", lineSpacing);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
  fields("shadow", shadow);
  fields("shadowColor", shadowColor);
}

}  // namespace engine
