#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct TextLayout;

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
  // The room that the letters have.
  struct Room {
    Vec2 size{0, 0};
    bool wrap = false;
    // The least share of the font size to which the letters may shrink so as to fit.
    float leastScale = 1;

    bool operator==(const Room&) const = default;
  };

  ~Lettering() = default;

  // Lays out anew only when something has changed.
  const TextLayout& LayOut(const Room& room);
  // The size of the unshrunk text in that room.
  Vec2 Measure(const Room& room);
  void BuildLetters(const TextLayout& layout, const Rect& rect, Color color, float pixelsPerUnit, UiMesh& mesh) const;
  void DescribeLettering(Fields& fields);

 private:
  struct Cache;

  const TextLayout& LayOut(const Room& room, std::shared_ptr<Cache>& cache) const;

  std::string text;
  std::shared_ptr<Cache> drawn;
  std::shared_ptr<Cache> measured;
};

}  // namespace engine
