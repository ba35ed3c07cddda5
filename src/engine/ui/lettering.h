#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {

// How letters look. Lengths are in the label's own units.
struct TextStyle {
  float fontSize = 48;
  Alignment align;
  float lineSpacing = 1;
  // The outline's width.
  float outline = 0;
  Color outlineColor{0.09f, 0.11f, 0.25f, 1};
  // The drop shadow's offset.
  Vec2 shadow{0, 0};
  Color shadowColor{0.09f, 0.11f, 0.25f, 1};
};

// What labels on a canvas and in the world have in common. The text may hold the tags <size=40>...</size> and
// <color=#rrggbb>...</color>, the colour with or without alpha.
class Lettering : public TextStyle {
 public:
  // Raised when the text changes.
  Delegate<> OnLayoutDirty;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);
  // Without its tags.
  std::string PlainText() const;

 protected:
  // Keeps a layout until the text or its setting changes.
  class LayoutCache {
   public:
    const TextLayout& Get(const Lettering& label, const TextRoom& room);

   private:
    std::string text;
    TextSetting setting;
    TextLayout layout;
  };

  ~Lettering() = default;

  void BuildLetters(const TextLayout& layout, const Rect& rect, Color color, float pixelsPerUnit, UiMesh& mesh) const;
  void DescribeLettering(Fields& fields);

 private:
  std::string text;
};

}  // namespace engine
