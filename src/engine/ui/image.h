#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture, or without one a plain rectangle. A picture that has a border is drawn in nine slices.
class Image final : public Graphic {
 public:
  // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
  NAMED_MEMBER_ENUM(Fill, None, Horizontal, Vertical, Radial);

  Asset<Picture> picture;
  // False stretches a bordered picture as a whole.
  bool sliced = true;
  // Canvas units to a pixel of the border. Borders that do not fit shrink evenly.
  float borderScale = 1;
  // Draws the whole picture, as large as fits.
  bool preserveAspect = false;
  Fill fill = Fill::None;
  float fillAmount = 1;
  // Fills from the other end, or anticlockwise.
  bool fillReversed = false;

  void Build(const Rect& rect, float pixelsPerUnit, UiMesh& mesh) override;
  Vec2 PreferredSize(bool keepWidth) override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
