#pragma once

#include "engine/ui/lettering.h"

namespace engine {

// A label on a canvas.
class Text final : public Graphic, public Lettering {
 public:
  Text() { blocksTouches = false; }

  // Breaks lines at the rectangle's width.
  bool wrap = true;
  // Makes the letters smaller, down to `minFontSize`, until the text and its outline fit the rectangle.
  bool shrinkToFit = true;
  float minFontSize = 12;

  // The letters as they stand in the rectangle now.
  const TextLayout& Layout();

  void Build(const Rect& rect, float pixelsPerUnit, UiMesh& mesh) override;
  Vec2 PreferredSize(bool keepWidth) override;
  void Describe(Fields& fields) override;

 private:
  // The rectangle less the outline's width at either side, where the letters stand so that their outline stays
  // inside. Lines are tall enough to hold it above and below.
  Rect WithinOutline(const Rect& rect) const;
  TextRoom RoomIn(Vec2 size) const;

  LayoutCache drawn;
  LayoutCache measured;
};

}  // namespace engine
